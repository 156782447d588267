// The compiler refuses a source that breaks a rule, naming the file, the line and the rule:
// the game's reader checks (one implementation with the game) and the content rules.
#include "LevelCompiler.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

// Root of the test data, fixed by the build; the one valid source that every case edits lives
// under it.
const std::string kData = LEVEL_TEST_DATA_DIR;

// Reads levels/2/07.toml whole; every refusal case below starts from this text, so each case
// differs from a compiling source only by its own edit or slot.
std::string goodSource()
{
    std::ifstream in(kData + "/levels/2/07.toml");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Replaces the first occurrence only, so an anchor must be unique enough to hit the intended spot;
// if it is absent, the test records a failure naming the anchor and the text comes back unchanged.
std::string replaced(std::string text, const std::string& from, const std::string& to)
{
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// Gives the 1-based number of the first line holding part, or 0 when no line does; 0 is also what
// the error must report for a case that names no line.
int lineContaining(const std::string& text, const std::string& part)
{
    std::istringstream in(text);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        if (line.find(part) != std::string::npos) return number;
    }
    return 0;
}

// Builds a LockerFrames array of kBoardSize rows with '#' at column x, row y (both 1-based) and
// '.' elsewhere, one space between tokens; framesWith(4, 2) gives a first row of dots only and a
// second row holding ". . . #", which is how its case finds the line. The leading newline keeps
// the array off the source's last line.
std::string framesWith(int x, int y)
{
    std::string grid = "\nLockerFrames = [\n";
    for (int row = 1; row <= kBoardSize; ++row) {
        grid += "  \"";
        for (int column = 1; column <= kBoardSize; ++column)
            grid += std::string(column == x && row == y ? "#" : ".") + (column < kBoardSize ? " " : "");
        grid += "\",\n";
    }
    return grid + "]\n";
}

// Baseline: the unedited source compiles in its own slot, 2-7.
TEST(LevelCompiler, TheGoodSourceCompiles)
{
    EXPECT_NO_THROW(CompileLevel(ParseLevelSource(goodSource(), "levels/2/07.toml"), TLevelSlot{2, 7}, "levels/2/07.toml"));
}

TEST(LevelCompiler, RefusesABrokenRuleNamingFileLineAndRule)
{
    const std::string good = goodSource();
    // A board row of the good source, copied exactly so replaced() finds it; its case drops the
    // last token to leave nine.
    const std::string row2 = "\"L1   L2   L3   L1   L2   L3   L1   L2   L3w  L1\"";
    struct Case {
        const char* what;
        std::string source;
        TLevelSlot slot;
        const char* rule;
        const char* atLine;   // the line the error must name: the first containing this ("" for none)
        const char* detail;
    };
    // Each case gives the edited source, the slot to compile for, the expected rule, a fragment of
    // the line the error must name and a substring of the message. Three cases keep the source and
    // change only the slot (2-18, 1-16, 1-2). An empty detail, as in the TOML syntax case, matches
    // any message.
    const Case cases[] = {
        {"objective 5", replaced(good, "goCollectFruits", "goBonusStage"), {2, 7}, kRuleReader, "Objective",
         "Objective (5)"},
        {"boss level not last", replaced(good, "goCollectFruits", "goBeatMonster"), {2, 7}, kRuleBossLast,
         "Objective", "only level 18"},
        {"last level no boss", good, {2, 18}, kRuleBossLast, "Objective", "goBeatMonster"},
        {"collect target above FruitKinds", replaced(good, "FruitKinds = 5", "FruitKinds = 4"), {2, 7}, kRuleReader,
         "TargetOranges", "TargetOranges (7): colour 5"},
        {"frames on an unused slot", replaced(good, "goCollectFruits", "goClearTiles") + framesWith(1, 1), {2, 7},
         kRuleReader, "LockerFrames = [\n  \"#", "LockerFrames tile (1, 1)"},
        {"frames in a collect level", good + framesWith(4, 2), {2, 7}, kRuleFramesObjective, ". . . #", "(4, 2)"},
        {"Time 0", replaced(good, "Time = 150", "Time = 0"), {2, 7}, kRuleReader, "Time = 0", "Time (0)"},
        {"too little time", replaced(good, "Time = 150", "Time = 59"), {2, 7}, kRuleTime, "Time = 59", "60 s"},
        {"pre-formed locker group", replaced(good, "\"--   L1   L2   L3   L1", "\"--   L1   L1   L1   L1"), {2, 7},
         kRuleNoGroups, "--   L1   L1   L1", "lockers of style 1 touch from (2, 1)"},
        {"three open fruits touching", replaced(good, "F2bw L1", "F2bw F1"), {2, 7}, kRuleNoGroups, "F2bw F1",
         "3 open fruits"},
        {"shuffle button that never fills", replaced(good, "ShuffleFruits = 120", "ShuffleFruits = 0"), {2, 7},
         kRuleReader, "ShuffleFruits", "ShuffleFruits (0)"},
        {"spiders without web odds", replaced(good, "WebProb = 9\n", ""), {2, 7}, kRuleReader, "SpiderFruitsInterval",
         "WebProb (0)"},
        {"21 spiders", replaced(good, "MaxSpiders = 2", "MaxSpiders = 21"), {2, 7}, kRuleReader, "MaxSpiders",
         "MaxSpiders (21)"},
        {"worms without entry odds", replaced(good, "WormEntryProb = 7\n", ""), {2, 7}, kRuleReader,
         "WormFruitsInterval", "WormEntryProb (0)"},
        {"boss without energy",
         replaced(good, "Objective = \"goCollectFruits\"", "Objective = \"goBeatMonster\"\nMonster.Energy = 0"), {2, 18},
         kRuleReader, "Monster.Energy", "Monster.Energy (0)"},
        {"collect level without a target", replaced(replaced(good, "TargetBananas = 9\n", ""), "TargetOranges = 7\n", ""),
         {2, 7}, kRuleObjectiveTarget, "Objective", "one fruit target"},
        {"slot beyond the island", good, {1, 16}, kRuleSlot, "", "levels 1 to 15"},
        {"island 1 level 4 without spiders", replaced(good, "SpiderFruitsInterval = 40", "SpiderFruitsInterval = 0"),
         {1, 4}, kRuleIslandOneFeature, "SpiderFruitsInterval", "spiders"},
        {"1-02 whose shuffle button would not fill", good, {1, 2}, kRuleTutorial, "ShuffleFruits", "within half"},
        {"bomb on a locker", replaced(good, "L3w  L1\"", "L3b  L1\""), {2, 7}, "source format", "L3b", "(9, 2)"},
        {"a row of nine tiles", replaced(good, row2, "\"L1   L2   L3   L1   L2   L3   L1   L2   L3w\""), {2, 7},
         "source format", "L2   L3w\"", "9 tokens"},
        {"unknown field", replaced(good, "MaxWorms = 1", "MaxWorm = 1"), {2, 7}, "source format", "MaxWorm =",
         "unknown field MaxWorm"},
        {"byte field out of range", replaced(good, "MaxHammers = 1", "MaxHammers = 300"), {2, 7}, "source format",
         "MaxHammers", "0..255"},
        {"TOML syntax", replaced(good, "Time = 150", "Time = "), {2, 7}, "source format", "Time =", ""},
    };
    // The level is zero-padded as the sources are named: slot {1, 16} gives levels/1/16.toml and
    // {2, 7} gives levels/2/07.toml. The message must start with this path.
    for (const Case& c : cases) {
        const std::string path = "levels/" + std::to_string(c.slot.Island) + "/" + (c.slot.Level < 10 ? "0" : "") +
                                 std::to_string(c.slot.Level) + ".toml";
        // Parsing and compiling share the try, so a refusal from either stage counts; any other
        // exception type leaves the test and gtest reports it.
        try {
            CompileLevel(ParseLevelSource(c.source, path), c.slot, path);
            ADD_FAILURE() << c.what << " was compiled";
        } catch (const TLevelSourceError& error) {
            const std::string message = error.what();
            EXPECT_EQ(error.Rule(), c.rule) << c.what << ": " << message;
            const int line = *c.atLine ? lineContaining(c.source, std::string(c.atLine).substr(0, std::string(c.atLine).find('\n'))) : 0;
            // A fragment spanning two lines marks the frames case at (1, 1), whose row is located
            // from the array's header rather than by its own text.
            if (std::string(c.atLine).find('\n') == std::string::npos)
                EXPECT_EQ(error.Line(), line) << c.what << ": " << message;
            else   // the frames' first row, after the board's
                EXPECT_EQ(error.Line(), lineContaining(c.source, "LockerFrames = [") + 1) << c.what << ": " << message;
            // rfind from position 0 checks only for a prefix: the message must open with the
            // source path.
            EXPECT_EQ(message.rfind(path, 0), 0u) << c.what << ": " << message;
            EXPECT_NE(message.find(c.detail), std::string::npos) << c.what << ": " << message;
        }
    }
}

}  // namespace
