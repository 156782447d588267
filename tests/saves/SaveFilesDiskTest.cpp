// The save files on the real file system: replacement is all or nothing, even when the
// disk runs out in the middle of a write, and set-aside renames never replace a file.
#include "controller/PlayerSessionClass.h"
#include "platform/PlatformError.h"
#include "platform/SaveFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <grp.h>
#include <pwd.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// Makes a unique folder under the system temporary directory and removes it with all it holds when
// the test ends, so each test starts from an empty folder.
struct TTempFolder {
    std::string Path;
    TTempFolder()
    {
        // mkdtemp replaces the trailing XXXXXX in place, which is why the pattern sits in a
        // writable std::string buffer.
        std::string pattern = (std::filesystem::temp_directory_path() / "verdalune-saves-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
        // The trailing slash lets tests append file names directly.
        Path = pattern + "/";
    }
    ~TTempFolder()
    {
        // The error_code overload keeps the destructor from throwing when removal fails.
        std::error_code ignored;
        std::filesystem::remove_all(Path, ignored);
    }
    std::vector<std::string> Entries() const
    {
        // Sorting makes the comparison independent of directory iteration order.
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(Path)) names.push_back(entry.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }
};

// Bytes follow seed + 7 × i, wrapping at 256, so seed 1 gives 1, 8, 15 and so on; different seeds
// give different contents of the same size.
std::vector<std::uint8_t> pattern(std::size_t size, std::uint8_t seed)
{
    std::vector<std::uint8_t> bytes(size);
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(seed + i * 7);
    return bytes;
}

TEST(DiskSaveFiles, WriteReplacesWholeAndLeavesNoTemporary)
{
    TTempFolder folder;
    TDiskSaveFiles files;
    const std::string path = folder.Path + "ANNA.sav";
    // Writing twice and then listing the folder shows the second write replaced the file and left
    // no temporary file behind.
    files.WriteFile(path, pattern(1360, 1));
    files.WriteFile(path, pattern(1360, 2));
    EXPECT_EQ(files.ReadFile(path), pattern(1360, 2));
    EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"ANNA.sav"}));
    // An empty write must still leave an empty, readable file.
    files.WriteFile(path, {});
    EXPECT_TRUE(files.ReadFile(path).empty());
    // 800 × 600 × 3 + 54 = 1,440,054 bytes, far more than a save record.
    const std::vector<std::uint8_t> picture = pattern(800 * 600 * 3 + 54, 4);   // an island picture
    files.WriteFile(folder.Path + "ANNA.bmp", picture);
    EXPECT_EQ(files.ReadFile(folder.Path + "ANNA.bmp"), picture);
    files.DeleteFile(folder.Path + "ANNA.bmp");
    // A missing file throws TFileError on read, and CanReadWrite is false for it.
    EXPECT_THROW(files.ReadFile(folder.Path + "none.sav"), TFileError);
    EXPECT_FALSE(files.CanReadWrite(folder.Path + "none.sav"));
    EXPECT_TRUE(files.CanReadWrite(path));
}

// Someone who may write the save folder plants a link where a save's temporary file used to
// go: the save must neither write through it nor replace itself with it.
TEST(DiskSaveFiles, APlantedLinkAtTheTemporaryNameIsNeitherFollowedNorKept)
{
    TTempFolder folder;
    TDiskSaveFiles files;
    const std::string path = folder.Path + "ANNA.sav";
    const std::string target = folder.Path + "elsewhere.dat";
    files.WriteFile(path, pattern(1360, 1));
    files.WriteFile(target, pattern(16, 9));
    // The link points at another file in the folder; opening ANNA.sav.tmp by name and following
    // links would write into elsewhere.dat.
    std::filesystem::create_symlink(target, path + ".tmp");

    // Afterwards the target is untouched, the save is a regular file with the new bytes, and the
    // planted link still exists, so it was neither written through nor renamed over the save.
    files.WriteFile(path, pattern(1360, 2));
    EXPECT_EQ(files.ReadFile(target), pattern(16, 9));
    EXPECT_FALSE(std::filesystem::is_symlink(path));
    EXPECT_EQ(files.ReadFile(path), pattern(1360, 2));
    EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"ANNA.sav", "ANNA.sav.tmp", "elsewhere.dat"}));
}

// The disk fills up after `limit` bytes of the write: the old file must stay as it was.
TEST(DiskSaveFiles, WriteThatFailsPartWayKeepsTheOldFile)
{
    // Every limit lies below the 1360 bytes to be written, from none at all to one short, so the
    // write always runs out.
    for (const rlim_t limit : {rlim_t{0}, rlim_t{1}, rlim_t{700}, rlim_t{1359}}) {
        TTempFolder folder;
        const std::string path = folder.Path + "ANNA.sav";
        TDiskSaveFiles files;
        files.WriteFile(path, pattern(1360, 1));

        // The limit is set in a child process so it cannot affect the test runner or the checks
        // that follow.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Going past RLIMIT_FSIZE sends SIGXFSZ, which would kill the child; ignoring it makes
            // the write fail with an error instead.
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit fileSize{limit, limit};
            setrlimit(RLIMIT_FSIZE, &fileSize);
            try {
                files.WriteFile(path, pattern(1360, 2));
            } catch (const TFileError&) {
                // _exit skips destructors and exit handlers, so the child does not remove its copy
                // of the temporary folder; exit 0 means the failure surfaced as TFileError.
                _exit(0);
            }
            // Exit 1 means the write claimed success despite the limit.
            _exit(1);
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << "the failed write is reported, limit " << limit;
        // The parent, which has no limit, must find the first save unchanged and no temporary file
        // left.
        EXPECT_EQ(files.ReadFile(path), pattern(1360, 1)) << "limit " << limit;
        EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"ANNA.sav"})) << "limit " << limit;
    }
}

// Runs `checks` in a child process that file permissions bind: the administrator may write any
// file, so as root the child first hands `paths` to an unprivileged user and becomes it.
// Answers the child's exit status: what `checks` returned, or 100 and up when it could not run.
int runBoundByPermissions(const std::vector<std::string>& paths, const std::function<int()>& checks)
{
    // A failed fork answers 100, above the small codes the checks return.
    const pid_t child = fork();
    if (child < 0) return 100;
    if (child == 0) {
        if (geteuid() == 0) {
            // If the lookup fails, 65534 is used for both ids.
            const passwd* nobody = getpwnam("nobody");
            const uid_t uid = nobody ? nobody->pw_uid : 65534;
            const gid_t gid = nobody ? nobody->pw_gid : 65534;
            // The paths are handed over while still root; the folder is included because mkdtemp
            // makes it accessible only to its owner.
            for (const std::string& path : paths)
                if (chown(path.c_str(), uid, gid) != 0) _exit(101);
            // Groups are dropped before the user id, since after setuid the process may no longer
            // change them; the next check confirms the effective user is no longer root.
            if (setgroups(0, nullptr) != 0 || setgid(gid) != 0 || setuid(uid) != 0) _exit(102);
            if (geteuid() == 0) _exit(103);
        }
        try {
            // An exception escaping the checks becomes exit 104 instead of unwinding through the
            // child's copy of the test.
            _exit(checks());
        } catch (...) {
            _exit(104);
        }
    }
    int status = 0;
    // 105 covers a failed wait or a child ended by a signal.
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return 105;
    return WEXITSTATUS(status);
}

TEST(DiskSaveFiles, ReadOnlyFileStillLoads)
{
    TTempFolder folder;
    TDiskSaveFiles files;
    const std::string path = folder.Path + "ANNA.sav";
    files.WriteFile(path, pattern(1360, 3));
    // Only the owner may read the file; root would ignore this, hence the helper.
    std::filesystem::permissions(path, std::filesystem::perms::owner_read);
    const int result = runBoundByPermissions({folder.Path, path}, [&] {
        if (files.ReadFile(path) != pattern(1360, 3)) return 1;
        // A file that reads fine but cannot be written must not be reported as read-write.
        if (files.CanReadWrite(path)) return 2;
        return 0;
    });
    EXPECT_EQ(result, 0) << "1: the read-only file did not load whole, 2: it was reported writable, "
                            "100 and up: the child could not run the checks as a plain user";
}

TEST(DiskSaveFiles, FoldersMovesAndDeletes)
{
    TTempFolder folder;
    TDiskSaveFiles files;
    // The path has a space and two missing parents that CreateFolder must create; a second call on
    // the existing folder must not throw.
    const std::string nested = folder.Path + "a/b/Verdalune DE/";
    files.CreateFolder(nested);
    EXPECT_TRUE(files.FolderExists(nested));
    EXPECT_NO_THROW(files.CreateFolder(nested));

    files.WriteFile(nested + "X.sav", {1});
    files.WriteFile(nested + "X.sav.bad", {2});
    // A move never replaces an existing file: it throws and the destination keeps its byte 2,
    // while a move to a free name succeeds.
    EXPECT_THROW(files.MoveFile(nested + "X.sav", nested + "X.sav.bad"), TFileError);
    EXPECT_EQ(files.ReadFile(nested + "X.sav.bad"), (std::vector<std::uint8_t>{2}));
    files.MoveFile(nested + "X.sav", nested + "X.sav.bad2");
    EXPECT_FALSE(files.FileExists(nested + "X.sav"));
    files.DeleteFile(nested + "X.sav.bad2");
    // Deleting a file that is already gone does not throw.
    EXPECT_NO_THROW(files.DeleteFile(nested + "X.sav.bad2"));
    EXPECT_FALSE(files.FileExists(nested + "X.sav.bad2"));
}

TEST(DiskSaveFiles, FirstStartAndAPlayerOnDisk)
{
    TTempFolder folder;
    TDiskSaveFiles files;
    TPlayerRecordOwners owners;
    TPlayerSession session(files, folder.Path, owners);
    session.Startup();
    // A first start writes the three shared files at fixed sizes: 16 bytes of options, an empty
    // name list and a 1300-byte score table.
    EXPECT_EQ(std::filesystem::file_size(folder.Path + "Options.dat"), 16u);
    EXPECT_EQ(std::filesystem::file_size(folder.Path + "Names.dat"), 0u);
    EXPECT_EQ(std::filesystem::file_size(folder.Path + "HighScores.dat"), 1300u);

    // The name carries the Latin-1 byte for lower-case u with diaeresis; on disk the save name
    // appears upper-cased in UTF-8 (C3 9C), and the name list grows to six slots of 17 bytes, 102
    // in all.
    session.ConfirmNewName("m\xFC" "ller", true);
    session.FinishAddInitialPlayer();
    session.Close();
    EXPECT_EQ(std::filesystem::file_size(folder.Path + "M\xC3\x9CLLER.sav"), 1360u);
    EXPECT_EQ(std::filesystem::file_size(folder.Path + "Names.dat"), 102u);
}

}  // namespace
