// Reliability check for the save files: a child process saves the options, the player list,
// the high scores and a player's progress over and over, and is killed at a random moment,
// a few hundred times. After every kill each file must hold exactly the record it held before
// the save that was running, or the one that save was writing — never anything else.
//
//   save_kill_check [rounds] [folder] [--in-place]
//
// --in-place writes by truncating and rewriting, as a game without atomic saves would, to
// show that the check does catch torn files.
#include "controller/GameOptionsClass.h"
#include "controller/HighScoresClass.h"
#include "controller/NameListClass.h"
#include "controller/PlayerProgressClass.h"
#include "platform/PlatformError.h"
#include "platform/SaveFiles.h"

#include <array>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <string>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// The enumerators index kFileNames and the Started and Finished arrays, and kFileKinds, the last
// one, gives their length, so a new kind must go before it.
enum TSaveFileKind { kOptions, kNames, kHighScores, kProgress, kFileKinds };
const char* const kFileNames[kFileKinds] = {"Options.dat", "Names.dat", "HighScores.dat", "ANNA.sav"};

// What the child reports through shared memory: the save of state n started, and finished.
// Lock-free atomics work across processes sharing the page.
struct TShared {
    // The child sets Ready to 1 only after every save object has loaded its file, so the parent's
    // random delay falls on the saving loop and not on the loading.
    std::atomic<int> Ready;
    // Started[k] is the number of the state whose save of kind k began, and Finished[k] the one
    // that ended; when they differ, the kill fell inside that save.
    std::atomic<long> Started[kFileKinds];
    std::atomic<long> Finished[kFileKinds];
};

// The state a file holds after the n-th save.
std::vector<std::uint8_t> expectedBytes(int kind, long n)
{
    // Each case must build exactly what runSaver sets for state n. For example, n = 150 gives SFX
    // volume 150 % 101 = 49, music volume 1050 % 101 = 40 and sound off because n is even.
    switch (kind) {
    case kOptions: {
        TOptionValues values;
        values.SFXVolume = static_cast<int>(n % 101);
        values.MusicVolume = static_cast<int>((n * 7) % 101);
        values.Sound = n % 2 == 0;
        values.PlayerIndex = 1;
        return EncodeOptions(values);
    }
    // Names differ only by the parity of n: odd states also hold CLARA in the third slot.
    case kNames: {
        TNameSlots slots{};
        slots[0] = "ANNA";
        slots[1] = "BEN";
        if (n % 2 == 1) slots[2] = "CLARA";
        return EncodeNames(slots);
    }
    case kHighScores: {
        THighScoreTable table = InitialHighScores();
        // The first row of the initial table holds ANNA with n + 1, the score runSaver adds for
        // state n.
        table[0] = {"ANNA", static_cast<std::int32_t>(n + 1), ""};
        return EncodeHighScores(table);
    }
    default: {
        // kProgress falls through here: a new player record whose ScoreTotal is n, the value the
        // owner registered in runSaver copies in.
        TPlayerRecord record = NewPlayerRecord();
        record.ScoreTotal = static_cast<std::int32_t>(n);
        return EncodePlayerRecord(record);
    }
    }
}

// Saving as a game without atomic saves does: truncate, then write in place.
class TInPlaceSaveFiles final : public TSaveFiles {
public:
    bool FolderExists(const std::string& path) const override { return disk_.FolderExists(path); }
    void CreateFolder(const std::string& path) override { disk_.CreateFolder(path); }
    bool FileExists(const std::string& path) const override { return disk_.FileExists(path); }
    std::vector<std::uint8_t> ReadFile(const std::string& path) const override { return disk_.ReadFile(path); }
    // O_TRUNC empties the file first and the bytes then go out in 64-byte writes, so a kill
    // between two writes leaves a file shorter than both the old record and the new one.
    void WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes) override
    {
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
        if (fd < 0) throw TFileError("cannot write " + path);
        // Field by field, as a record writer does.
        for (std::size_t at = 0; at < bytes.size(); at += 64) {
            // The last chunk takes what is left; 150 bytes go out as 64, 64 and 22.
            const std::size_t n = std::min<std::size_t>(64, bytes.size() - at);
            // A short write ends the loop, and the file keeps only what was written so far.
            if (::write(fd, bytes.data() + at, n) != static_cast<ssize_t>(n)) break;
        }
        ::close(fd);
    }
    bool CanReadWrite(const std::string& path) const override { return disk_.CanReadWrite(path); }
    void MoveFile(const std::string& from, const std::string& to) override { disk_.MoveFile(from, to); }
    void DeleteFile(const std::string& path) override { disk_.DeleteFile(path); }

private:
    TDiskSaveFiles disk_;
};

// It never returns: the loop has no end, and the child stops only when the parent's SIGKILL
// arrives.
[[noreturn]] void runSaver(TSaveFiles& files, const std::string& folder, long base, TShared& shared)
{
    TGameOptions options(files, folder);
    TNameList names(files, folder + "Names.dat");
    names.LoadNames();
    THighScores scores(files, folder + "HighScores.dat");
    scores.LoadHighScores();
    TPlayerRecordOwners owners;
    // The lambda captures score by reference, so each SavePlayerProgress puts the score of the
    // state being saved into the record.
    long score = 0;
    owners.Register(TPlayerBlock::ScoreTotal,
                    {{}, [&score](TPlayerRecord& r) { r.ScoreTotal = static_cast<std::int32_t>(score); }});
    TPlayerProgress progress(files, folder, owners);
    progress.BuildDefaultPlayerRecord();
    progress.LoadPlayerProgress("ANNA");
    shared.Ready = 1;
    // States go on from base, so no two rounds save the same state number.
    for (long n = base;; ++n) {
        // Started is raised before a save and Finished after it; a kill between the two may leave
        // the file holding either state n - 1 or state n.
        shared.Started[kOptions] = n;
        options.SetSFXVolume(static_cast<int>(n % 101));
        options.SetMusicVolume(static_cast<int>((n * 7) % 101));
        options.SetSound(n % 2 == 0);
        options.SetPlayerIndex(1);
        options.SaveOptions();
        shared.Finished[kOptions] = n;

        shared.Started[kNames] = n;
        // Odd states add CLARA. Even states delete the entry at index 3 when it can be selected,
        // since expectedBytes expects CLARA only for odd n.
        if (n % 2 == 1) {
            names.AddName("CLARA");
        } else {
            names.SelectIndex(3);
            if (names.SelectedIndex() == 3) names.DeleteSelected();
        }
        shared.Finished[kNames] = n;

        shared.Started[kHighScores] = n;
        scores.AddScore("ANNA", static_cast<std::int32_t>(n + 1));
        shared.Finished[kHighScores] = n;

        shared.Started[kProgress] = n;
        // score must be set before SavePlayerProgress, whose owner reads it through the reference.
        score = n;
        progress.SavePlayerProgress();
        shared.Finished[kProgress] = n;
    }
}

}  // namespace

int main(int argc, char** argv)
{
    int rounds = 300;
    std::string folder;
    bool inPlace = false;
    // A positive number without a slash counts as rounds only if no folder has been given yet:
    // "500 dir --in-place" runs 500 rounds in dir, while in "dir 50", "50" replaces dir as the
    // folder.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--in-place") == 0)
            inPlace = true;
        else if (std::atoi(argv[i]) > 0 && folder.empty() && std::strchr(argv[i], '/') == nullptr)
            rounds = std::atoi(argv[i]);
        else
            folder = argv[i];
    }
    bool ownFolder = false;
    if (folder.empty()) {
        // mkdtemp replaces the XXXXXX in the buffer in place; only a folder made here is removed
        // at the end.
        std::string pattern = (std::filesystem::temp_directory_path() / "verdalune-kill-XXXXXX").string();
        if (!mkdtemp(pattern.data())) return 2;
        folder = pattern;
        ownFolder = true;
    }
    // Paths are built by appending file names, so the folder needs a trailing slash.
    if (folder.back() != '/') folder += '/';

    TDiskSaveFiles disk;
    TInPlaceSaveFiles inPlaceFiles;
    TSaveFiles& files = inPlace ? static_cast<TSaveFiles&>(inPlaceFiles) : disk;
    // Every file starts from state 0 and is written through disk, not inPlaceFiles, so the first
    // round is judged against a whole record; held starts at 0 to match.
    for (int kind = 0; kind < kFileKinds; ++kind) disk.WriteFile(folder + kFileNames[kind], expectedBytes(kind, 0));

    // The page is mapped shared before any fork, so every child writes the counters that the
    // parent reads; anonymous mappings start zeroed.
    auto* shared = static_cast<TShared*>(
        mmap(nullptr, sizeof(TShared), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    if (shared == MAP_FAILED) return 2;

    std::array<long, kFileKinds> held{};   // the state each file is known to hold
    std::mt19937 random(static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count()));
    std::uniform_int_distribution<int> delayMicroseconds(0, 3000);
    long base = 1;
    int badFiles = 0, killsMidSave = 0, filesChecked = 0;
    long savesStarted = 0;

    for (int round = 0; round < rounds; ++round) {
        // Both counters start at base - 1, so a kind whose save never began this round reads as
        // started < base.
        shared->Ready = 0;
        for (int kind = 0; kind < kFileKinds; ++kind) {
            shared->Started[kind] = base - 1;
            shared->Finished[kind] = base - 1;
        }
        const pid_t child = fork();
        // Failures of setup return 2, apart from the 1 that reports torn files.
        if (child < 0) return 2;
        if (child == 0) runSaver(files, folder, base, *shared);
        while (!shared->Ready) usleep(50);
        usleep(static_cast<useconds_t>(delayMicroseconds(random)));
        // SIGKILL cannot be caught, so the save stops wherever it is; waitpid then makes sure the
        // child is gone before the files are read.
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        bool midSave = false;
        long highest = base - 1;
        for (int kind = 0; kind < kFileKinds; ++kind) {
            const long started = shared->Started[kind];
            midSave |= started != shared->Finished[kind];
            // If the save of state started began this round, the file may still hold the state
            // before it: with base 5 and started 8, before is 7 and after is 8. With started 5,
            // before is whatever the file was found to hold last round. If no save began, both are
            // that held state.
            const long before = started >= base ? (started == base ? held[static_cast<std::size_t>(kind)] : started - 1)
                                                : held[static_cast<std::size_t>(kind)];
            const long after = started >= base ? started : before;
            std::vector<std::uint8_t> bytes;
            // A failed read leaves bytes empty, and the empty result is judged like any other
            // content.
            try {
                bytes = disk.ReadFile(folder + kFileNames[kind]);
            } catch (const TFileError&) {
            }
            ++filesChecked;
            // After is tried first, so when both states encode the same, the file counts as
            // holding after.
            if (bytes == expectedBytes(kind, after)) {
                held[static_cast<std::size_t>(kind)] = after;
            } else if (bytes == expectedBytes(kind, before)) {
                held[static_cast<std::size_t>(kind)] = before;
            } else {
                ++badFiles;
                std::printf("round %d: %s holds %zu bytes, neither state %ld nor %ld\n", round, kFileNames[kind],
                            bytes.size(), before, after);
                // Start the file over so later rounds are judged on their own.
                disk.WriteFile(folder + kFileNames[kind], expectedBytes(kind, after));
                held[static_cast<std::size_t>(kind)] = after;
            }
            highest = std::max(highest, started);
            // With base 5 and started 8, four saves of this kind ran (states 5 to 8).
            if (started >= base) savesStarted += started - base + 1;
        }
        killsMidSave += midSave ? 1 : 0;
        // The next child saves from a state above every one started, so its states cannot be
        // mistaken for ones already written.
        base = highest + 1;
    }

    std::printf("%s saves: %d kills (%d while a save was running) after %ld saves, %d files checked, "
                "%d neither old nor new\n",
                inPlace ? "in-place" : "atomic", rounds, killsMidSave, savesStarted, filesChecked, badFiles);
    if (ownFolder) std::filesystem::remove_all(folder);
    // Exit status 0 means every file, after every kill, held one of its two allowed states.
    return badFiles == 0 ? 0 : 1;
}
