// The three shared files: what a first start writes, what hostile files become, the name
// list's rules and the high-score table's ranking.
#include "MemorySaveFiles.h"
#include "controller/GameOptionsClass.h"
#include "controller/HighScoresClass.h"
#include "controller/NameListClass.h"
#include "controller/PlayerSessionClass.h"
#include "controller/SaveFileAccess.h"
#include "platform/InputCodes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::string kFolder = "/save/Verdalune DE/";

// Names fill slots in order; TNameSlots is value-initialised, so unused slots stay empty.
std::vector<std::uint8_t> namesFile(const std::vector<std::string>& names)
{
    TNameSlots slots{};
    for (std::size_t i = 0; i < names.size(); ++i) slots[i] = names[i];
    return EncodeNames(slots);
}

TEST(FirstStart, CreatesDefaultOptionsEmptyListAndAnonymousScores)
{
    TMemorySaveFiles files;
    TPlayerRecordOwners owners;
    TPlayerSession session(files, kFolder, owners);
    session.Startup();

    // Compared byte for byte, so any change to the default options or their encoding shows here.
    const std::vector<std::uint8_t> options = {1, 1, 0, 0, 80, 0, 0, 0, 70, 0, 0, 0, 1, 1, 0, 0};
    EXPECT_EQ(files.Files.at(kFolder + "Options.dat"), options);
    EXPECT_TRUE(files.Files.at(kFolder + "Names.dat").empty());
    const std::vector<std::uint8_t>& scores = files.Files.at(kFolder + "HighScores.dat");
    // Five names of 256 bytes from offset 0, then five 32-bit scores from 1280: rank index 4 has
    // its name at 1024 and its score at 1296.
    ASSERT_EQ(scores.size(), 1300u);
    for (int rank = 0; rank < 5; ++rank) {
        EXPECT_EQ(GetShortString(scores, rank * 256, 255), "ANONYM");
        EXPECT_EQ(GetInt32(scores, 1280 + 4 * rank), 0);
    }
    // An empty name list leaves the session without players, and only the three shared files
    // exist.
    EXPECT_TRUE(session.NoPlayers);
    EXPECT_EQ(files.Files.size(), 3u);
}

TEST(Options, RoundTripAndHostileValues)
{
    TOptionValues values;
    values.Sound = false;
    values.Music = true;
    values.SFXVolume = 13;
    values.MusicVolume = 100;
    values.FullScreen = false;
    values.PlayerIndex = 6;
    // A round trip must keep every field as set.
    EXPECT_EQ(DecodeOptions(EncodeOptions(values)), values);

    struct Case {
        const char* what;
        int offset;
        std::int32_t value;
        bool isInt;
        TOptionValues expected;
    };
    const TOptionValues defaults;
    // with copies the defaults and applies one change, so each case states only how it differs.
    auto with = [&](auto change) {
        TOptionValues v = defaults;
        change(v);
        return v;
    };
    // Out-of-range numbers revert to the defaults, while PlayerIndex 0 is kept because it means
    // none; Boolean bytes read any non-zero value as true.
    const Case cases[] = {
        {"volume 250", 4, 250, true, defaults},
        {"volume -5", 8, -5, true, defaults},
        {"PlayerIndex 9", 13, 9, false, defaults},
        {"PlayerIndex 0 means none", 13, 0, false, with([](TOptionValues& v) { v.PlayerIndex = 0; })},
        {"Boolean 2 is true", 0, 2, false, defaults},
        {"Boolean 0 is false", 12, 0, false, with([](TOptionValues& v) { v.FullScreen = false; })},
    };
    for (const Case& c : cases) {
        std::vector<std::uint8_t> bytes = EncodeOptions(defaults);
        if (c.isInt)
            PutInt32(bytes, c.offset, c.value);
        else
            bytes[static_cast<std::size_t>(c.offset)] = static_cast<std::uint8_t>(c.value);
        EXPECT_EQ(DecodeOptions(bytes), c.expected) << c.what;
    }
    // A file too short to hold the options decodes to all defaults.
    EXPECT_EQ(DecodeOptions({1, 2, 3}), defaults);
}

TEST(NameList, HostileSlotsAreEmpty)
{
    // Six names fill every slot; each slot is 17 bytes, so offset 17 is the length byte of the
    // second slot.
    std::vector<std::uint8_t> bytes = namesFile({"ANNA", "", "BEN", "ANNA", "../X", "müller"});
    bytes[17] = 200;   // slot 2: a length byte beyond the capacity
    const TNameSlots slots = DecodeNames(bytes);
    EXPECT_EQ(slots[0], "ANNA");
    EXPECT_EQ(slots[1], "");
    // BEN is still read after the bad slot, so slots sit at fixed offsets rather than following
    // length bytes.
    EXPECT_EQ(slots[2], "BEN");
    EXPECT_EQ(slots[3], "") << "a repeated name would share the first one's file";
    EXPECT_EQ(slots[4], "") << "'.' and '/' are not name characters";
    EXPECT_EQ(slots[5], "") << "stored names are upper case";

    // A list cut short keeps every complete slot.
    bytes = namesFile({"ANNA", "BEN"});
    // 40 bytes hold slots 1 and 2 (bytes 0 to 16 and 17 to 33) but only part of slot 3.
    bytes.resize(40);
    EXPECT_EQ(DecodeNames(bytes)[1], "BEN");
    EXPECT_EQ(DecodeNames(bytes)[2], "");
}

struct NameListFixture : ::testing::Test {
    TMemorySaveFiles files;
    // The list gets the save files and its file name; fill writes an encoded list there and loads
    // it, so each test starts from a known list.
    TNameList list{files, kFolder + "Names.dat"};
    void fill(const std::vector<std::string>& names)
    {
        files.Files[list.FileName] = namesFile(names);
        list.LoadNames();
    }
    // onDisk decodes what is stored now, using the list's 1-based slot numbers.
    std::string onDisk(int slot) { return DecodeNames(files.Files.at(list.FileName))[static_cast<std::size_t>(slot - 1)]; }
};

TEST_F(NameListFixture, AddingAnExistingNameChangesNothing)
{
    fill({"ANNA"});
    TPlayerRecordOwners owners;
    TPlayerSession session(files, kFolder, owners);
    session.Startup();
    // Names match without regard to case, so Anna finds ANNA: it is accepted as existing but not
    // added to slot 2.
    const TNewNameOutcome outcome = session.ConfirmNewName("Anna", false);
    EXPECT_TRUE(outcome.Accepted);
    EXPECT_TRUE(session.NameExists);
    EXPECT_FALSE(outcome.Added);
    EXPECT_EQ(session.Names.Name(2), "");
    EXPECT_FALSE(session.Names.AddName(" anna ")) << "the list itself never holds a name twice";
}

TEST_F(NameListFixture, AddTrimsUpperCasesCutsAndWritesAtOnce)
{
    fill({});
    // Surrounding spaces are trimmed, and Latin-1 ü (0xFC) becomes Ü (0xDC) when upper-cased.
    EXPECT_TRUE(list.AddName("  m\xFCller  "));
    EXPECT_EQ(list.Name(1), "M\xDCLLER");
    // Names are cut to 16 characters; the new name becomes the selection and is in the file at
    // once.
    EXPECT_TRUE(list.AddName("abcdefghijklmnopqrstuvwxyz"));
    EXPECT_EQ(list.Name(2), "ABCDEFGHIJKLMNOP");
    EXPECT_EQ(list.SelectedIndex(), 2);
    EXPECT_EQ(onDisk(2), "ABCDEFGHIJKLMNOP");
    // Blank names and names with '.' or '/' are refused; four more then fill the six slots, after
    // which adding fails.
    EXPECT_FALSE(list.AddName("   "));
    EXPECT_FALSE(list.AddName("../X"));
    for (const char* name : {"C", "D", "E", "F"}) EXPECT_TRUE(list.AddName(name));
    EXPECT_TRUE(list.IsFull());
    EXPECT_FALSE(list.AddName("G"));
}

TEST_F(NameListFixture, DeletingSlotTwoOfFourMovesTheRestUp)
{
    fill({"A", "B", "C", "D"});
    // Deleting slot 2 of four moves C and D up and empties slot 4; the selection stays at 2, now
    // C, and the file is rewritten at once.
    list.SelectIndex(2);
    list.DeleteSelected();
    EXPECT_EQ(list.Name(2), "C");
    EXPECT_EQ(list.Name(3), "D");
    EXPECT_EQ(list.Name(4), "");
    EXPECT_EQ(list.SelectedIndex(), 2);
    EXPECT_EQ(onDisk(3), "D");

    list.SelectIndex(3);
    list.DeleteSelected();   // the last one: the selection moves up to the highest used slot
    EXPECT_EQ(list.SelectedIndex(), 2);
    // Deleting the last two names leaves an empty list whose selection falls back to 1.
    list.DeleteSelected();
    list.DeleteSelected();
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_EQ(list.SelectedIndex(), 1);
}

TEST_F(NameListFixture, OnlyUsedSlotsCanBeSelected)
{
    fill({"A", "B"});
    list.SelectIndex(2);
    // 0 and -1 lie outside the slots, 3 and 6 are empty, 7 is past the six slots; each is ignored
    // and the selection stays at 2.
    for (const int n : {0, 3, 6, 7, -1}) {
        list.SelectIndex(n);
        EXPECT_EQ(list.SelectedIndex(), 2) << n;
    }
}

TEST_F(NameListFixture, LineUnderThePointer)
{
    fill({"A", "B", "C"});
    list.Left = 100;
    list.Top = 200;
    struct Case {
        int x, y, line;
    };
    const Case cases[] = {
        {100, 200, 1}, {338, 227, 1}, {150, 228, 2}, {150, 283, 3}, {150, 284, 0},   // 284 = Top + 3 x 28 is line 4
        {99, 210, 0},  {339, 210, 0}, {150, 199, 0}, {150, 400, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(list.LineAt(c.x, c.y), c.line) << c.x << "," << c.y;
    list.MouseDown(kMouseRight, 150, 240);
    EXPECT_EQ(list.SelectedIndex(), 1);
    list.MouseDown(kMouseLeft, 150, 240);
    EXPECT_EQ(list.SelectedIndex(), 2);
    list.MouseDown(kMouseLeft, 150, 500);
    EXPECT_EQ(list.SelectedIndex(), 2);
}

TEST(HighScores, OneRankPerPlayerWithTheirBest)
{
    TMemorySaveFiles files;
    THighScores scores(files, kFolder + "HighScores.dat");
    THighScoreTable table;
    const char* names[] = {"A", "B", "C", "D", "E"};
    // Scores run 500, 400, 300, 200, 100 for A to E.
    for (int i = 0; i < 5; ++i) table[static_cast<std::size_t>(i)] = {names[i], 500 - 100 * i, ""};
    files.Files[scores.NormalModeFileName] = EncodeHighScores(table);
    scores.LoadHighScores();

    auto ranks = [&] {
        std::string text;
        for (int n = 1; n <= 5; ++n) text += scores.Rank(n).Name + ":" + scores.Rank(n).ScoreText + " ";
        return text;
    };
    // x is upper-cased; its tie with C places X after C and pushes E off the table.
    EXPECT_TRUE(scores.AddScore("x", 300));
    EXPECT_EQ(ranks(), "A:500 B:400 C:300 X:300 D:200 ");
    // The same player with no better score is refused and the table stays as it was.
    EXPECT_FALSE(scores.AddScore("X", 300));
    EXPECT_EQ(ranks(), "A:500 B:400 C:300 X:300 D:200 ");
    // A better score for X replaces its old entry and lands between A and B, so each player holds
    // one rank.
    EXPECT_TRUE(scores.AddScore("X", 450));
    EXPECT_EQ(ranks(), "A:500 X:450 B:400 C:300 D:200 ");
    EXPECT_FALSE(scores.AddScore("Y", 200)) << "equal to the lowest shown score does not enter";
    // A display line is rank, name and score text.
    EXPECT_EQ(scores.DisplayLine(2), "2. X - 450");
    EXPECT_EQ(DecodeHighScores(files.Files.at(scores.NormalModeFileName)), scores.Table()) << "written at once";
}

TEST(HighScores, HostileFileIsOrderedAndBounded)
{
    // Three entries with scores out of order, one of them negative.
    THighScoreTable table = InitialHighScores();
    table[0] = {"A", 10, ""};
    table[1] = {"B", -7, ""};
    table[2] = {"C", 90, ""};
    std::vector<std::uint8_t> bytes = EncodeHighScores(table);
    const THighScoreTable read = DecodeHighScores(bytes);
    // Decoding sorts highest first, C 90 then A 10, and the third rank holds a score of 0.
    EXPECT_EQ(read[0].Name, "C");
    EXPECT_EQ(read[1].Name, "A");
    EXPECT_EQ(read[2].Score, 0);
    // A file one byte short of 1300 gives the initial table.
    EXPECT_EQ(DecodeHighScores(std::vector<std::uint8_t>(1299, 0)), InitialHighScores());
}

}  // namespace
