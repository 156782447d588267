// A player's progress: loaded, saved and deleted only under the loaded player's name, bad
// files kept aside, failures told once while the handler goes on, and no name from a file
// ever leading outside the save folder.
#include "MemorySaveFiles.h"
#include "controller/PlayerSessionClass.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The folder ends with a slash. The hostile-names test checks that every touched path starts with
// this exact prefix.
const std::string kFolder = "/save/Verdalune DE/";

// Slot i receives names[i], and slots beyond the given names keep their default value. In the
// session, positions count from 1, so the second name is index 2.
std::vector<std::uint8_t> namesFile(const std::vector<std::string>& names)
{
    TNameSlots slots{};
    for (std::size_t i = 0; i < names.size(); ++i) slots[i] = names[i];
    return EncodeNames(slots);
}

// The record is encoded and then resized: a smaller size cuts it short, and a larger one pads it
// with 0xEE. The padding byte 0x5A lets a test see that it survives a load and a save.
std::vector<std::uint8_t> progressWithScore(std::int32_t score, std::size_t size = kPlayerRecordSize)
{
    TPlayerRecord record = NewPlayerRecord();
    record.ScoreTotal = score;
    record.Padding = 0x5A;
    std::vector<std::uint8_t> bytes = EncodePlayerRecord(record);
    bytes.resize(size, 0xEE);
    return bytes;
}

// A session with a stand-in score counter owning its block, as the score display will.
struct SessionFixture : ::testing::Test {
    // files and owners are declared before session because session takes them in its initializer.
    TMemorySaveFiles files;
    TPlayerRecordOwners owners;
    int score = 0;
    std::vector<std::string> reports;
    TPlayerSession session{files, kFolder, owners};

    SessionFixture()
    {
        // This owner loads into and stores from the fixture's score. score therefore shows what a
        // load gave, and its value is what the next save writes.
        owners.Register(TPlayerBlock::ScoreTotal,
                        {[this](const TPlayerRecord& r) { score = r.ScoreTotal; },
                         [this](TPlayerRecord& r) { r.ScoreTotal = score; }});
        session.OnReport = [this](const std::string& message) { reports.push_back(message); };
    }
    // start writes Names.dat and an Options.dat that selects playerIndex, then starts the session.
    // The default record is built after the owners are registered, so it takes the score as it
    // stands.
    void start(const std::vector<std::string>& names, int playerIndex = 1)
    {
        files.Files[kFolder + "Names.dat"] = namesFile(names);
        TOptionValues options;
        options.PlayerIndex = playerIndex;
        files.Files[kFolder + "Options.dat"] = EncodeOptions(options);
        session.Startup();
        session.Progress.BuildDefaultPlayerRecord();
    }
    std::string sav(const std::string& name) { return kFolder + name + ".sav"; }
    std::int32_t scoreIn(const std::string& path)
    {
        // The new record is passed as the fallback for any field the stored bytes do not fill.
        return DecodePlayerRecord(files.Files.at(path), NewPlayerRecord()).ScoreTotal;
    }
};

TEST_F(SessionFixture, ShortFileIsCorruptAndKeptAside)
{
    // One byte short of the 1360 in the table below. The file counts as corrupt, the player starts
    // at 0, the bytes move to ".bad", and no report is raised.
    const std::vector<std::uint8_t> original = progressWithScore(4000, 1359);
    files.Files[sav("ANNA")] = original;
    start({"ANNA"});
    session.LoadSelectedPlayer();
    EXPECT_TRUE(session.Progress.ProfileCorrupt);
    EXPECT_EQ(score, 0) << "the player starts afresh";
    EXPECT_EQ(files.Files.at(sav("ANNA") + ".bad"), original);
    EXPECT_TRUE(reports.empty()) << "told once, by the corruption notice";

    score = 50;
    // The next save writes a fresh ".sav" and leaves the kept copy alone.
    session.RoundClear();
    EXPECT_EQ(scoreIn(sav("ANNA")), 50);
    EXPECT_EQ(files.Files.at(sav("ANNA") + ".bad"), original) << "the original still exists";

    // A second bad file does not replace the first one kept aside.
    files.Files[sav("ANNA")] = {1, 2, 3};
    // The second bad file goes to ".bad2", so the first copy survives.
    session.LoadSelectedPlayer();
    EXPECT_EQ(files.Files.at(sav("ANNA") + ".bad"), original);
    EXPECT_EQ(files.Files.at(sav("ANNA") + ".bad2"), (std::vector<std::uint8_t>{1, 2, 3}));
}

TEST_F(SessionFixture, WhatLoadsAndWhatIsCorrupt)
{
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        bool readOnly, unreadable, corrupt;
        int score;
    };
    // 1360 and 1361 bytes both load, and a read-only file loads too. An unreadable or empty file
    // is corrupt and moved aside, and in every case a player counts as loaded.
    const Case cases[] = {
        {"1360 bytes", progressWithScore(77), false, false, false, 77},
        {"1361 bytes", progressWithScore(78, 1361), false, false, false, 78},
        {"read-only is not corrupt", progressWithScore(79), true, false, false, 79},
        {"unreadable", progressWithScore(80), false, true, true, 0},
        {"empty", {}, false, false, true, 0},
    };
    for (const Case& c : cases) {
        files.Files[sav("ANNA")] = c.bytes;
        // Leftovers from the previous case are cleared, so no ".bad" file or failure flag carries
        // over.
        files.Files.erase(sav("ANNA") + ".bad");
        files.ReadOnly.clear();
        files.Unreadable.clear();
        if (c.readOnly) files.ReadOnly.insert(sav("ANNA"));
        if (c.unreadable) files.Unreadable.insert(sav("ANNA"));
        score = 0;   // a fresh start-up: the score display starts at 0
        start({"ANNA"});
        session.LoadSelectedPlayer();
        EXPECT_EQ(session.Progress.ProfileCorrupt, c.corrupt) << c.what;
        EXPECT_EQ(score, c.score) << c.what;
        EXPECT_EQ(files.Files.count(sav("ANNA") + ".bad"), c.corrupt ? 1u : 0u) << c.what;
        EXPECT_TRUE(session.Progress.PlayerLoaded()) << c.what;
    }
}

TEST_F(SessionFixture, BadFileThatCannotBeMovedIsNeverOverwritten)
{
    // The bad file cannot be renamed, which is reported once. Close then leaves its bytes
    // untouched; once renaming works, RoundClear first moves the file to ".bad" and only then
    // writes score 10.
    files.Files[sav("ANNA")] = {9, 9, 9};
    files.RenameFails = true;
    start({"ANNA"});
    session.LoadSelectedPlayer();
    EXPECT_TRUE(session.Progress.ProfileCorrupt);
    EXPECT_EQ(reports.size(), 1u) << "the file could not be kept aside";
    score = 10;
    session.Close();
    EXPECT_EQ(files.Files.at(sav("ANNA")), (std::vector<std::uint8_t>{9, 9, 9}));
    files.RenameFails = false;
    session.RoundClear();
    EXPECT_EQ(files.Files.at(sav("ANNA") + ".bad"), (std::vector<std::uint8_t>{9, 9, 9}));
    EXPECT_EQ(scoreIn(sav("ANNA")), 10);
}

TEST_F(SessionFixture, UnreadableSharedFilesAreKeptAsideAndReportedOnce)
{
    const std::vector<std::uint8_t> names = namesFile({"ANNA", "BEN"});
    files.Files[kFolder + "Names.dat"] = names;
    files.Files[kFolder + "HighScores.dat"] = {7};
    files.Unreadable = {kFolder + "Names.dat", kFolder + "HighScores.dat"};
    session.Startup();
    EXPECT_EQ(reports.size(), 1u);
    EXPECT_TRUE(session.Names.IsEmpty());
    EXPECT_EQ(session.HighScores.Table(), InitialHighScores());
    session.Close();
    EXPECT_EQ(files.Files.at(kFolder + "Names.dat.bad"), names);
    EXPECT_EQ(files.Files.at(kFolder + "HighScores.dat.bad"), (std::vector<std::uint8_t>{7}));
}

TEST_F(SessionFixture, PaddingByteIsKept)
{
    files.Files[sav("ANNA")] = progressWithScore(5);
    start({"ANNA"});
    session.LoadSelectedPlayer();
    session.RoundClear();
    // Byte 1359 is the last byte of a 1360-byte record, and the padding written there must survive
    // a load followed by a save.
    EXPECT_EQ(files.Files.at(sav("ANNA"))[1359], 0x5A);
}

TEST_F(SessionFixture, ProgressGoesOnlyToTheLoadedPlayer)
{
    files.Files[sav("A")] = progressWithScore(100);
    files.Files[sav("B")] = progressWithScore(200);
    start({"A", "B"});
    session.LoadSelectedPlayer();
    score = 150;
    // Neither a click on nothing nor selecting B changes whose progress Close writes. A gets 150,
    // B keeps 200, rank 1 is A, and no nameless ".sav" appears.
    session.Names.MouseDown(0, 0, 0);   // nothing under the pointer
    session.Names.SelectIndex(2);       // B clicked in the selection, then the game closed
    session.Close();
    EXPECT_EQ(scoreIn(sav("A")), 150);
    EXPECT_EQ(scoreIn(sav("B")), 200);
    EXPECT_EQ(session.HighScores.Rank(1).Name, "A");
    EXPECT_EQ(files.Files.count(kFolder + ".sav"), 0u);
}

TEST_F(SessionFixture, DeletingTheLoadedPlayerStopsSavingForThem)
{
    files.Files[sav("A")] = progressWithScore(100);
    files.Files[sav("B")] = progressWithScore(200);
    files.Files[kFolder + "A.bmp"] = {1};
    start({"A", "B"});
    session.LoadSelectedPlayer();
    // Deleting removes the ".sav" and ".bmp", selects B and clears LastPlayerName. B is not loaded
    // by this, so Close writes nothing for A and leaves B at 200.
    session.DeleteSelectedPlayer();
    EXPECT_EQ(files.Files.count(sav("A")), 0u);
    EXPECT_EQ(files.Files.count(kFolder + "A.bmp"), 0u);
    EXPECT_EQ(session.Names.SelectedName(), "B");
    EXPECT_TRUE(session.LastPlayerName.empty());
    score = 999;
    session.Close();
    EXPECT_EQ(files.Files.count(sav("A")), 0u);
    EXPECT_EQ(scoreIn(sav("B")), 200);
    EXPECT_EQ(files.Files.count(kFolder + ".sav"), 0u);
    EXPECT_NE(session.HighScores.Rank(1).Name, "A");

    session.DeleteSelectedPlayer();   // B
    // With nobody left, deleting touches no path made from an empty name.
    session.DeleteSelectedPlayer();   // nobody left: nothing to delete, no ".sav" touched
    for (const std::string& path : files.Touched) EXPECT_NE(path, kFolder + ".sav");
}

TEST_F(SessionFixture, FirstPlayerIsLoadedAndSaved)
{
    start({});
    EXPECT_TRUE(session.NoPlayers);
    // With an empty list the typed name is stored upper-cased. FinishAddInitialPlayer loads it,
    // and Close saves it under the UTF-8 file name.
    const TNewNameOutcome outcome = session.ConfirmNewName("m\xFCller", true);
    EXPECT_TRUE(outcome.Added);
    session.FinishAddInitialPlayer();
    EXPECT_FALSE(session.NoPlayers);
    EXPECT_TRUE(session.Progress.PlayerLoaded());
    EXPECT_EQ(session.LastPlayerName, "M\xDCLLER");
    score = 321;
    session.Close();
    EXPECT_EQ(scoreIn(kFolder + "M\xC3\x9CLLER.sav"), 321) << "the file name is the name's UTF-8 form";
}

TEST_F(SessionFixture, BlankFirstNameBecomesPlayerAndPlayerIsNeverListedTwice)
{
    start({});
    // A blank first name becomes PLAYER.
    EXPECT_EQ(session.ConfirmNewName("   ", true).Name, "PLAYER");
    EXPECT_EQ(session.Names.Name(1), "PLAYER");

    // A list whose first slot was hostile: the listed PLAYER is selected, and OK keeps it.
    start({"../X", "PLAYER"});
    EXPECT_EQ(session.Names.SelectedName(), "PLAYER");
    EXPECT_TRUE(session.ChoosePlayer());
    EXPECT_EQ(session.Names.SelectedIndex(), 2);
    EXPECT_EQ(session.Names.Name(1), "");
    EXPECT_EQ(session.Options.PlayerIndex(), 2);
    EXPECT_EQ(DecodeOptions(files.Files.at(kFolder + "Options.dat")).PlayerIndex, 2) << "written at once";
}

TEST_F(SessionFixture, SpecialNamesSwitchAndAddNobody)
{
    start({});
    struct Case {
        const char* typed;
        const char* sound;
        TCheatSwitches after;
    };
    // Special names are never accepted as players; each plays a sound and sets switches that
    // persist from row to row. STEADY ROUND turns the quick-level switch back off with the low
    // sound, and the list stays empty.
    const Case cases[] = {
        {"GOLDEN ORCHARD", "NotifyHigh", {true, false, false}},
        {"finished route", "NotifyHigh", {true, true, false}},
        {"SHORT ROUND", "NotifyHigh", {true, true, true}},
        {"STEADY ROUND", "NotifyLow", {true, true, false}},
    };
    for (const Case& c : cases) {
        const TNewNameOutcome outcome = session.ConfirmNewName(c.typed, true);
        EXPECT_TRUE(outcome.SpecialName) << c.typed;
        EXPECT_FALSE(outcome.Accepted) << c.typed;
        EXPECT_STREQ(outcome.SoundName, c.sound);
        EXPECT_EQ(session.Cheats.RichCheat, c.after.RichCheat) << c.typed;
        EXPECT_EQ(session.Cheats.AllLevelsCheat, c.after.AllLevelsCheat) << c.typed;
        EXPECT_EQ(session.Cheats.QuickLevelCheat, c.after.QuickLevelCheat) << c.typed;
    }
    EXPECT_TRUE(session.Names.IsEmpty());
}

TEST_F(SessionFixture, FailedSavesAreToldOnceAndTheHandlerGoesOn)
{
    files.Files[sav("ANNA")] = progressWithScore(5);
    start({"ANNA"});
    session.LoadSelectedPlayer();
    // With the disk full, Close still tries the player's file, Options.dat and HighScores.dat, but
    // raises one report in all. Names.dat is unchanged, so it is not touched, and a failed write
    // leaves the old bytes in place.
    files.DiskFull = true;
    files.Touched.clear();
    score = 60;
    session.Options.SetSFXVolume(40);
    session.Close();
    EXPECT_EQ(reports.size(), 1u);
    const auto touched = [&](const char* file) {
        return std::find(files.Touched.begin(), files.Touched.end(), kFolder + file) != files.Touched.end();
    };
    for (const char* file : {"ANNA.sav", "Options.dat", "HighScores.dat"}) EXPECT_TRUE(touched(file)) << file;
    EXPECT_FALSE(touched("Names.dat")) << "an unchanged list is left as it is";
    EXPECT_EQ(scoreIn(sav("ANNA")), 5) << "the old progress is intact";

    // The options window's OK with a read-only Options.dat: told once more, never trapped.
    files.DiskFull = false;
    // A read-only Options.dat makes SaveOptions report a second time without throwing.
    files.ReadOnly.insert(kFolder + "Options.dat");
    session.Options.SetSFXVolume(30);
    EXPECT_NO_THROW(session.SaveOptions());
    EXPECT_EQ(reports.size(), 2u);
}

TEST_F(SessionFixture, HostileNamesNeverLeaveTheSaveFolder)
{
    std::vector<std::uint8_t> names = namesFile({"../X", "A/B", "", "ANNA", "..", " ."});
    // A raw byte inside the encoded list is overwritten with 200.
    names[2 * 17] = 200;
    files.Files[kFolder + "Names.dat"] = names;
    TOptionValues options;
    options.PlayerIndex = 1;
    files.Files[kFolder + "Options.dat"] = EncodeOptions(options);
    files.Touched.clear();

    session.Startup();
    session.LoadSelectedPlayer();   // the chosen slot was hostile: the first good one is loaded
    EXPECT_EQ(session.Progress.LoadedPlayerName(), "ANNA");
    // Direct calls with path-like names are made too, alongside the ordinary session steps.
    session.Progress.LoadPlayerProgress("../X");
    session.Progress.DeletePlayer("../../etc/passwd");
    session.ConfirmNewName("../Y", false);
    session.ChoosePlayer();
    session.LoadSelectedPlayer();
    session.RoundClear();
    session.DeleteSelectedPlayer();
    session.Close();

    ASSERT_FALSE(files.Touched.empty());
    // Every path must start with the folder, contain no "/.." and have no further slash after the
    // folder.
    for (const std::string& path : files.Touched) {
        EXPECT_EQ(path.rfind(kFolder, 0), 0u) << path;
        // The search starts at the folder's own trailing slash, so a ".." right after the folder
        // is caught.
        EXPECT_EQ(path.find("/..", kFolder.size() - 1), std::string::npos) << path;
        EXPECT_EQ(path.find('/', kFolder.size()), std::string::npos) << path;
    }
}

TEST_F(SessionFixture, NewPlayerStartsAsTheOwnersStart)
{
    score = 12;   // the score display's state at start-up
    start({"NEU"});
    // Features register after the session has started, as the game creates them; the default
    // record is built once they all have.
    owners.Register(TPlayerBlock::TutorialEnabled, {{}, [](TPlayerRecord& r) { r.TutorialEnabled = false; }});
    // The default record is rebuilt after the late registration. It takes score 12 from the score
    // owner and false from the tutorial owner.
    session.Progress.BuildDefaultPlayerRecord();
    EXPECT_EQ(session.Progress.DefaultPlayerRecord.ScoreTotal, 12);
    EXPECT_FALSE(session.Progress.DefaultPlayerRecord.TutorialEnabled);
    EXPECT_TRUE(session.Progress.DefaultPlayerRecord.IslandUnlocked[5]);
    score = 500;
    // NEU has no ".sav" file, so loading gives the default score of 12 and is not corrupt.
    session.LoadSelectedPlayer();
    EXPECT_EQ(score, 12);
    EXPECT_FALSE(session.Progress.ProfileCorrupt);
}

}  // namespace
