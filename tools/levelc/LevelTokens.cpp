/*
 * Translates board tokens into tiles and back, and objective and level-kind enumerations into
 * their names and back. ParseTileToken checks a token's grammar and builds the tile, and TileToken
 * writes a tile out as a token. The name lookups search tables indexed by enum value.
 */
#include "LevelTokens.h"

#include <iterator>

std::optional<TTileObject> ParseTileToken(std::string_view token, std::string& error)
{
    TTileObject tile;   // content 1, no web, no bomb: what the compiler writes for every slot
    if (token == "--") {
        tile.Kind = okUnused;
        return tile;
    }
    // This check runs before the general one, so "T1" or "B2" gets a message stating the rule
    // rather than "unknown board token".
    if (!token.empty() && (token[0] == 'T' || token[0] == 'B')) {
        // An empty slot would be refilled before play starts; a blocker has no rules at all.
        error = "board token \"" + std::string(token) + "\": a level holds only lockers, open fruits and unused slots";
        return std::nullopt;
    }
    // A style digit of 0 or above 3 is refused here, as is a one-character token such as "L".
    if (token.size() < 2 || (token[0] != 'L' && token[0] != 'F') || token[1] < '1' || token[1] > '3') {
        error = "unknown board token \"" + std::string(token) + "\" (L1-L3, F1-F3 or --, then w or b)";
        return std::nullopt;
    }
    tile.Kind = token[0] == 'L' ? okLocker : okFruit;
    tile.LockerStyle = static_cast<std::uint8_t>(token[1] - '0');
    // Modifiers may come in either order but each only once: "F1wb" and "F1bw" give the same tile,
    // "F2ww" fails, and "L3b" fails with the fruit-bomb message.
    for (char modifier : token.substr(2)) {
        if (modifier == 'w' && tile.Web == 0) {
            tile.Web = 1;
        } else if (modifier == 'b' && tile.FruitBomb == 0 && tile.Kind == okFruit) {
            tile.FruitBomb = 1;
        } else {
            error = "board token \"" + std::string(token) + "\": " +
                    (modifier == 'b' && tile.Kind == okLocker ? std::string("a fruit bomb rides only on an open fruit")
                                                              : "unknown or repeated modifier '" + std::string(1, modifier) + "'");
            return std::nullopt;
        }
    }
    return tile;
}

std::string TileToken(const TTileObject& tile)
{
    if (tile.Kind == okUnused) return "--";
    // Kinds a source cannot hold still get a token, so any record can be reviewed.
    std::string token = tile.Kind == okFruit ? "F" : tile.Kind == okLocker ? "L" : tile.Kind == okTempBlank ? "T" : "B";
    // The bomb modifier is written before the web modifier, so a tile read from "F1wb" is written
    // back as "F1bw".
    token += static_cast<char>('0' + tile.LockerStyle);
    if (tile.FruitBomb) token += 'b';
    if (tile.Web) token += 'w';
    return token;
}

namespace {

constexpr std::string_view kObjectiveNames[] = {"goTargetFruits", "goCollectFruits", "goBeatMonster", "goFindFlowers",
                                                "goClearTiles",   "goBonusStage",    "goSpiderHunt"};
constexpr std::string_view kLevelKindNames[] = {"lkNormal", "lkAction", "lkChallenge"};
// The enum value is used as the table index, so the arrays must list names in the enumerations'
// order; this assert checks only their lengths.
static_assert(std::size(kObjectiveNames) == kObjectiveCount && std::size(kLevelKindNames) == kLevelKindCount);

}  // namespace

std::string_view ObjectiveName(TGameObjective objective)
{
    // A value beyond the table gives "?" instead of reading past its end.
    return objective < std::size(kObjectiveNames) ? kObjectiveNames[objective] : "?";
}

std::optional<TGameObjective> ObjectiveByName(std::string_view name)
{
    // The match is exact and case-sensitive, and the index found becomes the enum value.
    for (std::size_t i = 0; i < std::size(kObjectiveNames); ++i)
        if (kObjectiveNames[i] == name) return static_cast<TGameObjective>(i);
    return std::nullopt;
}

std::string_view LevelKindName(TLevelKind kind)
{
    return kind < std::size(kLevelKindNames) ? kLevelKindNames[kind] : "?";
}

std::optional<TLevelKind> LevelKindByName(std::string_view name)
{
    for (std::size_t i = 0; i < std::size(kLevelKindNames); ++i)
        if (kLevelKindNames[i] == name) return static_cast<TLevelKind>(i);
    return std::nullopt;
}
