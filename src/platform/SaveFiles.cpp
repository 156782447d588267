// The save folder on a POSIX file system: read-only loads, atomic replacement, set-aside renames.
#include "SaveFiles.h"

#include "Files.h"
#include "PlatformError.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// 64 << 20 = 67,108,864 bytes, the size past which ReadFile gives up.
constexpr std::size_t kMaxSaveFileBytes = 64u << 20;

[[noreturn]] void fail(const std::string& what, const std::string& path, int error)
{
    // The message is the action, the path and the system's text for the error number.
    throw TFileError(what + " " + path + ": " + std::strerror(error));
}

// Closes on every path out, keeping errno of the failure that mattered.
class TFd {
public:
    explicit TFd(int fd) : fd_(fd) {}
    ~TFd()
    {
        if (fd_ >= 0) {
            const int saved = errno;
            ::close(fd_);
            errno = saved;
        }
    }
    TFd(const TFd&) = delete;
    TFd& operator=(const TFd&) = delete;
    int Get() const { return fd_; }

private:
    int fd_;
};

}  // namespace

bool TDiskSaveFiles::FolderExists(const std::string& path) const
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

void TDiskSaveFiles::CreateFolder(const std::string& path)
{
    // Trailing slashes are trimmed, but a lone "/" is kept. For example, "a/b/" becomes "a/b".
    std::string folder = path;
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    if (folder.empty() || FolderExists(folder)) return;
    const std::string parent = ParentFolder(folder);
    // Missing parents are made first, recursively. The parent != folder check stops where
    // ParentFolder returns the path itself.
    if (parent != folder && !FolderExists(parent)) CreateFolder(parent);
    // EEXIST is accepted only if the path is now a folder, so a folder made in the meantime counts
    // as success.
    if (::mkdir(folder.c_str(), 0777) != 0 && !(errno == EEXIST && FolderExists(folder)))
        fail("cannot create folder", folder, errno);
}

bool TDiskSaveFiles::FileExists(const std::string& path) const
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::vector<std::uint8_t> TDiskSaveFiles::ReadFile(const std::string& path) const
{
    // O_CLOEXEC keeps the descriptor out of any child process.
    TFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.Get() < 0) fail("cannot open", path, errno);
    std::vector<std::uint8_t> bytes;
    std::uint8_t chunk[4096];
    for (;;) {
        const ssize_t n = ::read(fd.Get(), chunk, sizeof chunk);
        if (n < 0) {
            // A read cut short by a signal is retried, not reported.
            if (errno == EINTR) continue;
            fail("cannot read", path, errno);
        }
        // A read of 0 bytes is end of file.
        if (n == 0) break;
        bytes.insert(bytes.end(), chunk, chunk + n);
        // Far above any record or island picture: a file this size is not ours and is not read whole.
        if (bytes.size() > kMaxSaveFileBytes) throw TFileError("file too large: " + path);
    }
    return bytes;
}

void TDiskSaveFiles::WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes)
{
    WriteFileBytes(path, bytes);
}

bool TDiskSaveFiles::CanReadWrite(const std::string& path) const
{
    // There is no O_CREAT or O_TRUNC, so the content is untouched and a missing file gives false.
    const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) return false;
    return ::close(fd) == 0;
}

void TDiskSaveFiles::MoveFile(const std::string& from, const std::string& to)
{
    // RENAME_NOREPLACE makes the existence check and the rename one step.
    int result = ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE);
    if (result != 0 && (errno == EINVAL || errno == ENOSYS)) {
        // File systems without the no-replace rename: check first, then rename.
        struct stat info {};
        // lstat also finds a symbolic link at `to`, even a dangling one, and treats it as
        // existing.
        if (::lstat(to.c_str(), &info) == 0) fail("cannot rename " + from + " to", to, EEXIST);
        result = ::rename(from.c_str(), to.c_str());
    }
    if (result != 0) fail("cannot rename " + from + " to", to, errno);
    // The folder holding `to` is synced after the rename succeeds.
    SyncFolder(ParentFolder(to));
}

void TDiskSaveFiles::DeleteFile(const std::string& path)
{
    // A file that is already gone counts as deleted. Any other error throws.
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) fail("cannot delete", path, errno);
}

std::optional<std::string> EnvironmentValue(const std::string& name)
{
    const char* value = std::getenv(name.c_str());
    if (!value) return std::nullopt;
    // The value is copied into a string at once.
    return std::string(value);
}
