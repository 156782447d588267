// levelc: the level compiler of the build.
//   levelc compile <levels/<island>/<nn>.toml> <out.qbl>   source -> record (refused with file, line, rule)
//   levelc check <source.toml>...                          the same without writing
//   levelc decompile <in.qbl> [<out.toml>]                 record -> source (to stdout without out)
//   levelc prune <levels folder> <Levels folder>           removes compiled levels whose source is gone
#include "LevelCompiler.h"
#include "LevelDecompile.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

int usage()
{
    std::cerr << "usage: levelc compile <source.toml> <out.qbl> | check <source.toml>... |\n"
                 "       decompile <in.qbl> [<out.toml>] | prune <levels folder> <Levels folder>\n";
    return 2;
}

int compile(const std::string& source, const std::string& out)
{
    const TLevelData data = CompileLevelFile(source);
    const fs::path outPath(out);
    if (outPath.has_parent_path()) fs::create_directories(outPath.parent_path());
    WriteLevel(out, data);
    return 0;
}

int decompile(const std::string& in, const std::string& out)
{
    TLevelData data;
    ReadLevel(in, data);
    const std::string text = DecompileLevel(data, fs::path(in).filename().string());
    if (out.empty()) {
        std::cout << text;
        return 0;
    }
    std::ofstream file(out, std::ios::binary);
    file << text;
    if (!file.flush()) throw std::runtime_error(out + ": cannot be written");
    return 0;
}

// The build compiles every source; a compiled level whose source was removed must go too,
// or the map would show a level that no longer exists.
int prune(const std::string& sources, const std::string& levels)
{
    std::set<std::string> expected;
    for (const auto& entry : fs::recursive_directory_iterator(sources))
        if (const auto slot = SlotOfSourcePath(entry.path().string())) expected.insert(LevelFileNameOf(*slot));
    if (!fs::is_directory(levels)) return 0;
    for (const auto& entry : fs::directory_iterator(levels)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file() && entry.path().extension() == ".qbl" && !expected.contains(name)) {
            std::cout << "levelc: removing " << entry.path().string() << " (no source)\n";
            fs::remove(entry.path());
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) return usage();
    try {
        if (args[0] == "compile" && args.size() == 3) return compile(args[1], args[2]);
        if (args[0] == "decompile" && (args.size() == 2 || args.size() == 3))
            return decompile(args[1], args.size() == 3 ? args[2] : std::string());
        if (args[0] == "prune" && args.size() == 3) return prune(args[1], args[2]);
        if (args[0] == "check" && args.size() >= 2) {
            int failed = 0;
            for (std::size_t i = 1; i < args.size(); ++i) try {
                    CompileLevelFile(args[i]);
                } catch (const std::exception& error) {
                    std::cerr << error.what() << "\n";
                    ++failed;
                }
            return failed == 0 ? 0 : 1;
        }
    } catch (const std::exception& error) {
        std::cerr << error.what() << "\n";
        return 1;
    }
    return usage();
}
