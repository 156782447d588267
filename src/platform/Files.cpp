// File access for the game's data folders and its save folder.
#include "Files.h"

#include "PlatformError.h"

#include <SDL.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Attempts at a fresh name before giving up; only a clash with an existing name (EEXIST) moves on
// to the next name, and any other error ends the loop at once.
constexpr int kTemporaryNameTries = 100;

// A temporary file of our own beside `path`: created new, never opened through a link or over
// a file that is already there (another program's, or one planted to redirect the save).
int createTemporaryBeside(const std::string& path, std::string& temporary)
{
    // Shared by every call in the process, so repeated writes of one path never retry the same
    // name; with pid 4321, "save.dat" first tries "save.dat.4321-1.tmp".
    static unsigned serial = 0;
    int error = EEXIST;
    for (int attempt = 0; attempt < kTemporaryNameTries && error == EEXIST; ++attempt) {
        temporary = path + "." + std::to_string(::getpid()) + "-" + std::to_string(++serial) + ".tmp";
        // O_CREAT with O_EXCL fails rather than open an existing name, and O_NOFOLLOW refuses a
        // symbolic link as the last part; the umask narrows 0666.
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0) return fd;
        error = errno;
    }
    // Reached after 100 clashes or on the first other error; error holds the last errno seen.
    throw TFileError("cannot write " + path + ": " + std::strerror(error));
}

// 0 when every byte went out, else the reason.
int writeAll(int fd, const std::vector<std::uint8_t>& bytes)
{
    std::size_t written = 0;
    // write may take only part of the buffer, so each round resumes after the last byte accepted.
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            // A signal came before anything was written; the same write is simply tried again.
            if (errno == EINTR) continue;
            return errno;
        }
        // Zero bytes accepted would loop forever, so it is reported as a full disk.
        if (n == 0) return ENOSPC;
        written += static_cast<std::size_t>(n);
    }
    return 0;
}

}  // namespace

std::string ProgramFolder()
{
    // The returned copy must be given back with SDL_free; null when SDL cannot tell the folder.
    char* base = SDL_GetBasePath();
    if (!base) return "./";
    std::string folder(base);
    SDL_free(base);
    if (folder.empty()) return "./";
    // Callers append file names directly, so the trailing slash is required.
    if (folder.back() != '/') folder += '/';
    return folder;
}

std::string GameDataFolder()
{
    const std::string program = ProgramFolder();
    // The order is the priority: the first folder holding a Levels subfolder wins.
    std::vector<std::string> candidates = {program, program + "../share/verdalune/"};
#ifdef VERDALUNE_INSTALLED_DATA_DIR
    candidates.push_back(std::string(VERDALUNE_INSTALLED_DATA_DIR) + "/");
#endif
    for (const std::string& folder : candidates) {
        std::error_code error;
        // The error_code form makes an unreadable candidate count as absent instead of throwing.
        if (std::filesystem::is_directory(folder + "Levels", error)) return folder;
    }
    return program;
}

std::vector<std::uint8_t> ReadFileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) throw TFileError("cannot open file " + path + ": " + std::strerror(errno));
    // Reading to the end sets eof and fail, which are expected; only badbit means a read error.
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw TFileError("cannot read file " + path);
    return bytes;
}

std::vector<std::uint8_t> ReadFileHead(const std::string& path, std::size_t count)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) throw TFileError("cannot open file " + path + ": " + std::strerror(errno));
    std::vector<std::uint8_t> bytes(count);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(count));
    if (in.bad()) throw TFileError("cannot read file " + path);
    // A short file sets eof without bad; gcount trims the buffer, so a 10-byte file asked for 64
    // bytes gives 10.
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

bool FileExists(const std::string& path)
{
    struct stat info {};
    // stat follows links, so a link to a regular file counts; folders and devices give false.
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::vector<std::string> ListFolderFiles(const std::string& folder, const std::string& extension)
{
    std::vector<std::string> names;
    std::error_code error;
    std::filesystem::directory_iterator entries(folder, error);
    if (error) return names;
    // increment(error) instead of ++ ends the loop quietly on a failing read, keeping the names
    // found so far.
    for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
        std::error_code typeError;
        if (!entries->is_regular_file(typeError)) continue;
        std::string name = entries->path().filename().string();
        // A file called just ".png" would give an image without a name.
        if (name.size() > extension.size() &&
            name.compare(name.size() - extension.size(), extension.size(), extension) == 0)
            names.push_back(std::move(name));
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::string ParentFolder(const std::string& path)
{
    // "saves/slot1.sav" gives "saves", "/x" gives "/", and "x" gives ".".
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

void SyncFolder(const std::string& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A folder that cannot be opened is skipped without error; the rename has already taken place.
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

void WriteFileBytes(const std::string& path, const std::vector<std::uint8_t>& bytes)
{
    std::string temporary;
    const int fd = createTemporaryBeside(path, temporary);
    int error = writeAll(fd, bytes);
    // The data must reach the disk before the new name points at it, or a crash could leave the
    // name on an empty file.
    if (error == 0 && ::fsync(fd) != 0) error = errno;
    // close runs even after a failure so the descriptor is not leaked; its error only counts when
    // nothing failed before.
    if (::close(fd) != 0 && error == 0) error = errno;
    // rename replaces the old file in one step only within one file system, which is why the
    // temporary sits beside it.
    if (error == 0 && ::rename(temporary.c_str(), path.c_str()) != 0) error = errno;
    if (error != 0) {
        ::unlink(temporary.c_str());
        throw TFileError("cannot write " + path + ": " + std::strerror(error));
    }
    // Makes the new name itself survive a power cut.
    SyncFolder(ParentFolder(path));
}
