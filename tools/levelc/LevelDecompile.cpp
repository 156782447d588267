/*
 * Writes a level record back as source text. The order is a title comment, the objective and kind
 * by name, every number in kGroups order, the board, and a frame grid when any frame is set.
 * checkEveryFieldListed runs on every call and throws logic_error when the count of distinct
 * grouped names differs from the size of the record's field tables. numberOf throws for a listed
 * name that no table holds. Together these stop a grouped list and the record from drifting apart
 * unnoticed. Tiles that carry running state are still written as tokens, followed by a note that
 * the state is dropped.
 */
#include "LevelDecompile.h"

#include "LevelTokens.h"

#include <algorithm>
#include <set>
#include <sstream>
#include <string_view>
#include <vector>

namespace {

// The fields in the order a designer reads them; every number of the record is here once
// (the decompiler checks that against the record's own table).
struct TGroup {
    // Written as a "# " line above the group's fields.
    const char* comment;
    std::vector<const char*> fields;
};
// Output order: groups top to bottom, and fields in the order given within each group.
const TGroup kGroups[] = {
    {"Level", {"FruitKinds", "Time", "ShuffleFruits"}},
    {"Objective targets",
     {"FruitCountTarget", "TargetBananas", "TargetStrawberries", "TargetApples", "TargetGrapes", "TargetOranges",
      "TargetPlums", "TargetSpidersToHunt", "FlowerSlots", "FlowerMin", "FlowerMax"}},
    {"Specials among new tiles: one in N (0 = never), at most Max at once",
     {"UniFruitProb", "MaxUniFruits", "BlasterProb", "MaxBlasters", "FruitBombProb", "MaxFruitBombs", "HammerProb",
      "MaxHammers"}},
    {"Tools hidden in new lockers: one in N (0 = never)", {"MagicKeyProb", "BroomProb", "AerosolProb"}},
    {"Spiders: a wave every N landed fruits (0 = none)", {"SpiderFruitsInterval", "MaxSpiders", "MaxWebs", "WebProb"}},
    {"Worms: a wave every N landed fruits (0 = none)", {"WormFruitsInterval", "MaxWorms", "MaxEatenFruits", "WormEntryProb"}},
    {"The island's boss",
     {"Monster.Energy", "Monster.RefTimeForAbsorbAttempt", "Monster.HitsToCancelAbsorbAttempt", "Monster.OneAbsorbedTime",
      "Monster.PreparingTime", "Monster.FinishingTime"}},
};

// Looks the name up in the int, monster and byte tables in turn and reads it through the member
// pointer; monster fields are read from data.Monster. The result widens to long long, so a byte
// field prints as a number rather than a character.
long long numberOf(const TLevelData& data, std::string_view name)
{
    for (const TLevelIntField& f : LevelIntFields())
        if (name == f.Name) return data.*f.Field;
    for (const TLevelMonsterField& f : LevelMonsterFields())
        if (name == f.Name) return data.Monster.*f.Field;
    for (const TLevelByteField& f : LevelByteFields())
        if (name == f.Name) return data.*f.Field;
    throw std::logic_error("no level field " + std::string(name));
}

void checkEveryFieldListed()
{
    // A set, so a name listed twice counts once and makes the count fall short of the tables'
    // total.
    std::set<std::string_view> listed;
    for (const TGroup& group : kGroups) listed.insert(group.fields.begin(), group.fields.end());
    std::size_t count = LevelIntFields().size() + LevelMonsterFields().size() + LevelByteFields().size();
    if (listed.size() != count) throw std::logic_error("the decompiler does not list every level field");
}

// Tiles whose content codes or running state differ from what the compiler writes: the game
// never uses them, and a source cannot hold them.
bool hasRuntimeValues(const TTileObject& tile)
{
    // Content is compared against a default-constructed tile; the worm, blaster and drop fields
    // are compared against fixed values.
    const TTileObject plain;
    return tile.Content != plain.Content || tile.WormState != 0 || tile.WormTimer != 0 || tile.BlasterColor != 1 ||
           tile.DropOffset != 0;
}

}  // namespace

std::string DecompileLevel(const TLevelData& data, const std::string& title)
{
    checkEveryFieldListed();
    std::ostringstream out;
    out << "# " << title << "\n";
    out << "Objective = \"" << ObjectiveName(data.Objective) << "\"\n";
    out << "LevelKind = \"" << LevelKindName(data.LevelKind) << "\"\n";
    for (const TGroup& group : kGroups) {
        out << "\n# " << group.comment << "\n";
        for (const char* field : group.fields) out << field << " = " << numberOf(data, field) << "\n";
    }

    // Column width is the longest token, and never less than 2. If the longest token is 3
    // characters, every token except the last in a row is padded to 3 and followed by one space,
    // so columns line up.
    std::size_t width = 2;
    for (const TTileObject& tile : data.Board.Tiles) width = std::max(width, TileToken(tile).size());
    bool runtimeValues = false;
    out << "\n# Board, row 1 at the top: L locker, F open fruit, style 1-3; -- unused; w web, b fruit bomb\n";
    out << "Board = [\n";
    // y is the outer loop, so each quoted string is one board row, row 1 first.
    for (int y = 1; y <= kBoardSize; ++y) {
        out << "  \"";
        for (int x = 1; x <= kBoardSize; ++x) {
            std::string token = TileToken(data.Board.At(x, y));
            // Once set, the flag stays true, and the || skips further checks.
            runtimeValues = runtimeValues || hasRuntimeValues(data.Board.At(x, y));
            // The last column is left unpadded, so no trailing blanks end up inside the quotes.
            if (x < kBoardSize) token.resize(width, ' ');
            out << token << (x < kBoardSize ? " " : "");
        }
        out << "\",\n";
    }
    out << "]\n";
    if (runtimeValues)
        out << "# The file's tiles also hold content codes or worm, blaster or drop values; the game deals\n"
               "# contents anew at level start, so a source does not keep them.\n";

    // The frame grid is written only when at least one frame is set.
    if (data.LockerFrames.Any()) {
        out << "\n# Locker frames to clear: " << kFrameToken << " frame, " << kNoFrameToken << " none\n";
        out << "LockerFrames = [\n";
        for (int y = 1; y <= kBoardSize; ++y) {
            out << "  \"";
            for (int x = 1; x <= kBoardSize; ++x) {
                // Padded like the board's tokens, so a frame stands under its tile.
                std::string token(1, data.LockerFrames.At(x, y) ? kFrameToken : kNoFrameToken);
                if (x < kBoardSize) token.resize(width, ' ');
                out << token << (x < kBoardSize ? " " : "");
            }
            out << "\",\n";
        }
        out << "]\n";
    }
    return out.str();
}
