// levelbot: plays levels of the game on its generated data and prints one CSV line per run.
//   levelbot [--data DIR] [--levels LIST] [--seeds N] [--first-seed S] [--strategy NAME]
//            [--tools N] [--jobs J]
// LIST is "all" or comma-separated items: an island ("3"), a level ("3-12") or a range
// ("3-01..3-05"). Runs are shared among J worker processes (the game has one dice generator,
// so workers are processes, not threads); each starts the game once.
#include "LevelBot.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Turns the command line and the levels installed in the data folder into a list of runs, plays
// them in this process or spread over forked workers, and prints them as CSV in run order. Each
// level gets every seed from FirstSeed on, and each worker plays every jobs-th run. A worker
// prefixes each line with its run's index, so main can put the line in its own slot whichever
// worker finishes first. Usage errors exit with status 2; a failed worker or a run with no line
// makes the exit status 1.
struct TOptions {
    // The folder whose Levels/ subfolder installedLevels lists, and which each TLevelBot opens.
    std::string Data = ".";
    std::string Levels = "all";
    // Runs per level: with FirstSeed 1 and Seeds 4 a level is played with seeds 1, 2, 3 and 4.
    int Seeds = 4;
    int FirstSeed = 1;
    TBotStrategy Strategy = TBotStrategy::Greedy;
    int Tools = 0;
    // parse raises this to at least 1, and main lowers it to the number of runs.
    int Jobs = 1;
};

// Prints the problem and the usage to stderr and exits with status 2, so callers such as number
// and selectLevels need no value after calling it.
[[noreturn]] void usage(const std::string& problem)
{
    std::fprintf(stderr,
                 "levelbot: %s\nusage: levelbot [--data DIR] [--levels all|I|I-NN|I-NN..I-NN[,...]] [--seeds N]\n"
                 "                [--first-seed S] [--strategy greedy|casual|random] [--tools N] [--jobs J]\n",
                 problem.c_str());
    std::exit(2);
}

int number(const std::string& text, const char* what)
{
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    // Accepts only a whole decimal from 0 to one million, which keeps the int cast in range: "12x"
    // fails because end stops at 'x'. The empty check is needed because strtol on "" leaves end at
    // its terminating '\0'.
    if (text.empty() || *end != '\0' || value < 0 || value > 1'000'000) usage(std::string("bad ") + what + ": " + text);
    return static_cast<int>(value);
}

TOptions parse(int argc, char** argv)
{
    TOptions o;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Takes the next argument and advances i past it, so the loop does not read it again as an
        // option; a flag given last, with nothing after it, ends in usage.
        const auto value = [&]() -> std::string {
            if (i + 1 >= argc) usage(arg + " needs a value");
            return argv[++i];
        };
        if (arg == "--data") o.Data = value();
        else if (arg == "--levels") o.Levels = value();
        else if (arg == "--seeds") o.Seeds = number(value(), "seed count");
        else if (arg == "--first-seed") o.FirstSeed = number(value(), "first seed");
        else if (arg == "--tools") o.Tools = number(value(), "tool count");
        else if (arg == "--jobs") o.Jobs = std::max(1, number(value(), "job count"));
        else if (arg == "--strategy") {
            const auto strategy = ParseBotStrategy(value());
            // argv[i] is the strategy name here, because value() has already moved i past
            // "--strategy".
            if (!strategy) usage("unknown strategy " + std::string(argv[i]));
            o.Strategy = *strategy;
        } else usage("unknown option " + arg);
    }
    return o;
}

using TLevelId = std::pair<int, int>;

// "3-12" (or "3-2"); an island alone ("3") when `islandAlone` is given.
bool parseLevel(const std::string& text, TLevelId& id, bool* islandAlone = nullptr)
{
    // %n records how many characters were read, so trailing text such as "3-12x" is rejected. The
    // island must be from 1 to 5 and the level from 1 to 99.
    int island = 0, level = 0, used = 0;
    if (std::sscanf(text.c_str(), "%d-%d%n", &island, &level, &used) == 2 && used == static_cast<int>(text.size()) &&
        island >= 1 && island <= 5 && level >= 1 && level <= 99) {
        id = {island, level};
        return true;
    }
    // Tried only when the caller passes islandAlone. Level 0 marks a whole island: "3" gives
    // {3,0}, which sorts before every level of island 3.
    if (islandAlone && std::sscanf(text.c_str(), "%d%n", &island, &used) == 1 && used == static_cast<int>(text.size()) &&
        island >= 1 && island <= 5) {
        id = {island, 0};
        *islandAlone = true;
        return true;
    }
    return false;
}

// The levels the data folder holds, in order.
std::vector<TLevelId> installedLevels(const std::string& data)
{
    std::vector<TLevelId> levels;
    std::error_code error;
    // With the error_code overload, a missing Levels folder gives an empty loop instead of an
    // exception, and main then reports that there are no levels.
    for (const auto& entry : fs::directory_iterator(fs::path(data) / "Levels", error)) {
        TLevelId id;
        // Only files named like "3-12.qbl" count. The stem is parsed without islandAlone, so a
        // file named "3.qbl" is ignored.
        if (entry.path().extension() == ".qbl" && parseLevel(entry.path().stem().string(), id)) levels.push_back(id);
    }
    // Pairs sort by island and then by level number, so 3-2 comes before 3-12, which is not the
    // case in text order.
    std::sort(levels.begin(), levels.end());
    return levels;
}

std::vector<TLevelId> selectLevels(const std::string& list, const std::vector<TLevelId>& installed)
{
    if (list == "all") return installed;
    std::vector<TLevelId> chosen;
    std::stringstream items(list);
    std::string item;
    while (std::getline(items, item, ',')) {
        TLevelId from, to;
        bool island = false;
        const std::size_t dots = item.find("..");
        if (dots != std::string::npos) {
            // Both ends of a range must be full levels. Every installed level between them, ends
            // included, is chosen, and the ends themselves need not be installed.
            if (!parseLevel(item.substr(0, dots), from) || !parseLevel(item.substr(dots + 2), to))
                usage("bad level range " + item);
        } else if (parseLevel(item, from, &island)) {
            // An island alone covers {I,0} to {I,99}, which is every level of that island.
            to = island ? TLevelId{from.first, 99} : from;
        } else {
            usage("bad level list item " + item);
        }
        const std::size_t before = chosen.size();
        for (const TLevelId& id : installed)
            if (id >= from && id <= to) chosen.push_back(id);
        // Each item must match at least one installed level, or the whole command stops.
        if (chosen.size() == before) usage("no installed level matches " + item);
    }
    return chosen;
}

std::string csvLine(const TBotResult& r)
{
    // The fields follow the order of the header main prints, and levels are zero-padded ("3-02").
    // A failure text is quoted so that commas inside it stay in one cell; an empty one leaves the
    // last cell empty. Lines longer than the 512-byte buffer are cut by snprintf.
    char line[512];
    std::snprintf(line, sizeof line, "%d-%02d,%s,%llu,%d,%d,%.0f,%.3f,%d,%d,%s,%d,%d,%d,%d,%s,%s", r.Run.Island, r.Run.Level,
                  BotStrategyName(r.Run.Strategy), static_cast<unsigned long long>(r.Run.Seed), r.Won ? 1 : 0,
                  r.LevelTime, r.Seconds, r.TimeShare(), r.Moves, r.Score, MedalName(r.Medal), r.Shuffles, r.ForcedShuffles, r.ToolUses,
                  r.PlayFrames, r.FramesLeft.c_str(), r.Failure.empty() ? "" : ("\"" + r.Failure + "\"").c_str());
    return line;
}

// One worker: plays its share of the runs and writes their lines to `out`.
int work(const TOptions& o, const std::vector<TBotRun>& runs, int job, int jobs, FILE* out)
{
    try {
        TLevelBot bot(o.Data);
        // Job j plays runs j, j+jobs, j+2·jobs and so on: with 10 runs and 3 jobs, job 1 plays
        // runs 1, 4 and 7.
        for (std::size_t i = static_cast<std::size_t>(job); i < runs.size(); i += static_cast<std::size_t>(jobs)) {
            // The line is "index csv", and main uses the index to place it. Flushing after each
            // run lets the parent read lines as they come and keeps the lines already played if
            // the worker fails later.
            std::fprintf(out, "%zu %s\n", i, csvLine(bot.Play(runs[i])).c_str());
            std::fflush(out);
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "levelbot: %s\n", error.what());
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    const TOptions o = parse(argc, argv);
    const std::vector<TLevelId> installed = installedLevels(o.Data);
    if (installed.empty()) usage("no levels in " + o.Data + "/Levels");
    std::vector<TBotRun> runs;
    // Runs are ordered by level and then by seed; a run's place in this vector is the index that
    // keys lines.
    for (const TLevelId& id : selectLevels(o.Levels, installed))
        for (int seed = o.FirstSeed; seed < o.FirstSeed + o.Seeds; ++seed)
            runs.push_back({id.first, id.second, static_cast<std::uint64_t>(seed), o.Strategy, o.Tools});

    const std::clock_t started = std::clock();
    // There are never more workers than runs. With "--seeds 0" there are no runs, jobs is 0, and
    // the in-process path is taken.
    const int jobs = std::min<int>(o.Jobs, static_cast<int>(runs.size()));
    // One slot per run; a slot still empty at the end counts as a run not played.
    std::vector<std::string> lines(runs.size());
    int failed = 0;
    if (jobs <= 1) {
        char* buffer = nullptr;
        std::size_t size = 0;
        // The in-process path writes to a memory stream, so its output is parsed in the same
        // "index csv" form as the workers' pipes.
        FILE* memory = open_memstream(&buffer, &size);
        failed = work(o, runs, 0, 1, memory);
        // buffer and size hold their final values only after fclose, so they are read after it.
        std::fclose(memory);
        std::stringstream all(std::string(buffer, size));
        std::free(buffer);
        for (std::string line; std::getline(all, line);) {
            const std::size_t space = line.find(' ');
            // The text before the first space is the run index, and the rest is the CSV line.
            lines[std::stoul(line.substr(0, space))] = line.substr(space + 1);
        }
    } else {
        std::vector<std::pair<pid_t, FILE*>> workers;
        for (int job = 0; job < jobs; ++job) {
            int pipeEnds[2];
            if (pipe(pipeEnds) != 0) usage("no pipe for a worker");
            // Each child gets its own copy of runs and the options and starts its own game in
            // work.
            const pid_t pid = fork();
            if (pid == 0) {
                close(pipeEnds[0]);
                FILE* out = fdopen(pipeEnds[1], "w");
                const int code = work(o, runs, job, jobs, out);
                std::fclose(out);
                // _Exit leaves without running exit handlers or flushing stdio buffers copied from
                // the parent; out has already been closed.
                std::_Exit(code);
            }
            // The parent closes its copy of the write end, so reading stops at end of file once
            // the child closes its own.
            close(pipeEnds[1]);
            workers.emplace_back(pid, fdopen(pipeEnds[0], "r"));
        }
        for (auto& [pid, in] : workers) {
            char buffer[1024];
            // A line is at most the 511 characters csvLine keeps plus the index, so one fgets
            // reads it whole.
            while (std::fgets(buffer, sizeof buffer, in)) {
                std::string line(buffer);
                if (!line.empty() && line.back() == '\n') line.pop_back();
                const std::size_t space = line.find(' ');
                lines[std::stoul(line.substr(0, space))] = line.substr(space + 1);
            }
            std::fclose(in);
            int status = 0;
            waitpid(pid, &status, 0);
            // A worker killed by a signal or exiting nonzero makes the exit status 1, but the
            // lines already read from it are still printed.
            if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) failed = 1;
        }
    }

    // report.cpp reads these columns by position, so this order and csvLine's must stay the same.
    std::printf("level,strategy,seed,won,level_time,seconds,share,moves,score,medal,shuffles,forced_shuffles,tool_uses,frames,frames_left,failure\n");
    int played = 0;
    for (const std::string& line : lines) {
        if (line.empty()) continue;
        std::printf("%s\n", line.c_str());
        ++played;
    }
    // Processor time of this process alone; the workers' shows in their own accounts.
    const double cpu = static_cast<double>(std::clock() - started) / CLOCKS_PER_SEC;
    std::fprintf(stderr, "levelbot: %d of %zu runs played (%.1f s processor time here)\n", played, runs.size(), cpu);
    // A run with no line, from any worker, makes the exit status 1 even if every worker exited
    // normally.
    if (played != static_cast<int>(runs.size())) failed = 1;
    return failed;
}
