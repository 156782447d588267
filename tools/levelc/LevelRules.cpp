/*
 * Holds the content rules a level must keep in its slot on top of the reader's checks, plus the
 * mapping between source paths, slots and level file names. FindRuleBreak runs the checks in a
 * fixed order and returns only the first break. The order is slot range, boss placement, frames,
 * objective target, flower range, time, colours, island 1's feature and tutorial rules, and
 * finally the search for ready-made groups. Each break names a rule constant and a field (empty
 * for the slot); board and frame breaks also carry the tile, which the compiler turns into a
 * source line.
 */
#include "LevelRules.h"

#include <cstdio>
#include <filesystem>
#include <vector>

namespace {

// TPoint{} stands for "no tile", so lineOfFault falls back to looking up the field.
TRuleBreak fieldBreak(const char* rule, const char* field, std::string detail)
{
    return TRuleBreak{rule, field, TPoint{}, std::move(detail)};
}

TRuleBreak tileBreak(const char* rule, const char* field, int x, int y, std::string detail)
{
    return TRuleBreak{rule, field, TPoint{x, y}, std::move(detail)};
}

std::string tileText(int x, int y) { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }

// Indexes kIslandLevelCount, so Island must be 1..kIslandCount; FindRuleBreak checks the slot
// before its first call here.
bool isLastSlot(TLevelSlot slot) { return slot.Level == kIslandLevelCount[slot.Island - 1]; }

// Scans in row order and reports the first set frame, and only when the objective is not
// goClearTiles. A clear-tiles level with no frames passes this check.
std::optional<TRuleBreak> checkFrames(const TLevelData& data)
{
    for (int y = 1; y <= kBoardSize; ++y)
        for (int x = 1; x <= kBoardSize; ++x) {
            if (!data.LockerFrames.At(x, y)) continue;
            // Frames are drawn in every level and clearing the last one wins it.
            if (data.Objective != goClearTiles)
                return tileBreak(kRuleFramesObjective, "LockerFrames", x, y, "a frame on " + tileText(x, y));
        }
    return std::nullopt;
}

std::optional<TRuleBreak> checkObjectiveTarget(const TLevelData& data)
{
    constexpr int kCounterMax = 99;   // the gather's counters show two digits
    switch (data.Objective) {
    case goCollectFruits: {
        int sum = 0;
        // Each target is checked against 99 before it is added. For example, TargetApples = 120
        // breaks on TargetApples and the sum is never reached.
        for (auto [name, value] : {std::pair{"TargetBananas", data.TargetBananas},
                                   {"TargetStrawberries", data.TargetStrawberries}, {"TargetApples", data.TargetApples},
                                   {"TargetGrapes", data.TargetGrapes}, {"TargetOranges", data.TargetOranges},
                                   {"TargetPlums", data.TargetPlums}}) {
            if (value > kCounterMax)
                return fieldBreak(kRuleObjectiveTarget, name, std::string(name) + " above the counter's 99");
            sum += value;
        }
        // All targets 0 would win with the first fruit that lands.
        if (sum == 0) return fieldBreak(kRuleObjectiveTarget, "Objective", "a collect level needs one fruit target above 0");
        break;
    }
    case goFindFlowers:
        // Only the lower bound is checked here; FindRuleBreak later requires FlowerMax >=
        // FlowerMin for every objective.
        if (data.FlowerMin < 1)
            return fieldBreak(kRuleObjectiveTarget, "FlowerMin", "flowers need FlowerMin >= 1 locker checks between them");
        break;
    case goSpiderHunt:
        if (data.TargetSpidersToHunt < 1 || data.TargetSpidersToHunt > kCounterMax)
            return fieldBreak(kRuleObjectiveTarget, "TargetSpidersToHunt", "a spider hunt needs 1 to 99 spiders to hunt");
        if (data.MaxSpiders < 1) return fieldBreak(kRuleObjectiveTarget, "MaxSpiders", "a spider hunt needs MaxSpiders >= 1");
        if (data.MaxWebs < 1) return fieldBreak(kRuleObjectiveTarget, "MaxWebs", "hunted spiders only come while webs are allowed");
        break;
    default:
        break;
    }
    return std::nullopt;
}

// All four values must be above 0; any one of them at 0 switches spiders off.
bool spidersEnabled(const TLevelData& d)
{
    return d.SpiderFruitsInterval > 0 && d.MaxSpiders > 0 && d.MaxWebs > 0 && d.WebProb > 0;
}

bool wormsEnabled(const TLevelData& d)
{
    return d.WormFruitsInterval > 0 && d.MaxWorms > 0 && d.MaxEatenFruits > 0 && d.WormEntryProb > 0;
}

// Island 1 boosts one feature per level 1..9; the file must let that feature exist at all,
// and it is also the object the previous level's incentive promised.
std::optional<TRuleBreak> checkIslandOneFeature(const TLevelData& d, int level)
{
    struct TFeature {
        const char* field;
        const char* what;
        bool enabled;
    };
    // features[level - 1]: level 1 needs uni fruits, level 9 hammers. Levels 4, 5 and 8 point
    // their fault at SpiderFruitsInterval, and level 6 always passes.
    const TFeature features[] = {
        {"MaxUniFruits", "uni fruits (MaxUniFruits >= 1)", d.MaxUniFruits > 0},
        {"MaxFruitBombs", "fruit bombs (MaxFruitBombs >= 1)", d.MaxFruitBombs > 0},
        {"MaxBlasters", "fruit blasters (MaxBlasters >= 1)", d.MaxBlasters > 0},
        {"SpiderFruitsInterval", "spiders (interval, MaxSpiders, MaxWebs and WebProb >= 1)", spidersEnabled(d)},
        {"SpiderFruitsInterval", "spiders whose webs the broom sweeps", spidersEnabled(d)},
        {"MagicKeyProb", "the magic key", true},   // keys hide in new lockers; nothing in the file stops them
        {"WormFruitsInterval", "worms (interval, MaxWorms, MaxEatenFruits and WormEntryProb >= 1)", wormsEnabled(d)},
        {"SpiderFruitsInterval", "spiders or worms for the aerosol", spidersEnabled(d) || wormsEnabled(d)},
        {"MaxHammers", "hammers (MaxHammers >= 1)", d.MaxHammers > 0},
    };
    // Levels below 1 or above 9 have no feature rule.
    if (level < 1 || level > static_cast<int>(std::size(features))) return std::nullopt;
    const TFeature& feature = features[level - 1];
    if (feature.enabled) return std::nullopt;
    return fieldBreak(kRuleIslandOneFeature, feature.field, "level " + std::to_string(level) + " introduces " + feature.what);
}

// The tutorial shows its lessons on island 1 and needs their events in these levels.
std::optional<TRuleBreak> checkTutorialLessons(const TLevelData& d, int level)
{
    switch (level) {
    case 1:
        if (d.Objective != goTargetFruits)
            return fieldBreak(kRuleTutorial, "Objective", "1-01, the guided clicks, is a fruit-target level");
        if (d.FruitKinds < 4) return fieldBreak(kRuleTutorial, "FruitKinds", "the guided clicks use fruit colour 4");
        // x is the outer loop, so the first web or bomb is found column by column.
        for (int x = 1; x <= kBoardSize; ++x)
            for (int y = 1; y <= kBoardSize; ++y)
                if (d.Board.At(x, y).Web || d.Board.At(x, y).FruitBomb)
                    return tileBreak(kRuleTutorial, "Board", x, y, "the guided-click board has no webs or bombs");
        break;
    case 2:
        // The shuffle lesson comes when the button fills during the level.
        if (d.Objective != goTargetFruits || d.ShuffleFruits * 2 > d.FruitCountTarget)
            return fieldBreak(kRuleTutorial, "ShuffleFruits",
                              "1-02 is a fruit-target level whose shuffle button fills within half its target");
        break;
    case 4:
        if (d.Objective != goTargetFruits)
            return fieldBreak(kRuleTutorial, "Objective", "1-04 is a fruit-target level (its lesson at a half-full tube)");
        break;
    case 7:
        if (d.Objective != goFindFlowers)
            return fieldBreak(kRuleTutorial, "Objective", "1-07 is a find-flowers level (its lesson at the first flower)");
        break;
    default:
        break;
    }
    return std::nullopt;
}

// Tiles that would form a group before the first move: three or more lockers of one style
// touching, or three or more open fruits touching (their colours are dealt at random).
std::optional<TRuleBreak> checkNoGroups(const TBoardData& board)
{
    // Lockers match only lockers of the same style. Any two open fruits match, because their
    // colours are not known yet. Other kinds never join a group.
    const auto sameClass = [&](int x1, int y1, int x2, int y2) {
        const TTileObject& a = board.At(x1, y1);
        const TTileObject& b = board.At(x2, y2);
        if (a.Kind != b.Kind) return false;
        if (a.Kind == okLocker) return a.LockerStyle == b.LockerStyle;
        return a.Kind == okFruit;
    };
    // Flood fill by tile. seen puts each tile in one component only, and the component is reported
    // from its first tile in row-major order. Example: style-2 lockers at (1,1), (2,1) and (2,2)
    // form one component of 3 and are reported from (1,1).
    std::vector<bool> seen(kTileCount, false);
    for (int y = 1; y <= kBoardSize; ++y)
        for (int x = 1; x <= kBoardSize; ++x) {
            const TTileObject& start = board.At(x, y);
            if (seen[TileIndex(x, y)] || (start.Kind != okLocker && start.Kind != okFruit)) continue;
            std::vector<TPoint> component{{x, y}};
            seen[TileIndex(x, y)] = true;
            // An index loop, because push_back may reallocate component during the scan.
            for (std::size_t i = 0; i < component.size(); ++i)
                for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                    // Copied out of the vector so the point stays valid after the push_back below.
                    const TPoint p = component[i];
                    const int nx = p.X + dx, ny = p.Y + dy;
                    if (!IsOnBoard(nx, ny) || seen[TileIndex(nx, ny)] || !sameClass(p.X, p.Y, nx, ny)) continue;
                    seen[TileIndex(nx, ny)] = true;
                    component.push_back({nx, ny});
                }
            if (component.size() < 3) continue;
            const std::string what = start.Kind == okLocker
                                         ? std::to_string(component.size()) + " lockers of style " +
                                               std::to_string(start.LockerStyle) + " touch"
                                         : std::to_string(component.size()) + " open fruits touch and may match at once";
            return tileBreak(kRuleNoGroups, "Board", x, y, what + " from " + tileText(x, y));
        }
    return std::nullopt;
}

}  // namespace

// Only the parent folder's name and the file's stem are examined; the rest of the path is not
// checked. "levels/2/07.toml" gives island 2, level 7, while "7.toml" is refused because the stem
// must be two digits. "00" passes here, and FindRuleBreak then rejects level 0.
std::optional<TLevelSlot> SlotOfSourcePath(const std::string& path)
{
    const std::filesystem::path source(path);
    const std::string island = source.parent_path().filename().string();
    const std::string level = source.stem().string();
    if (source.extension() != ".toml" || island.size() != 1 || level.size() != 2) return std::nullopt;
    if (island[0] < '1' || island[0] > '0' + kIslandCount) return std::nullopt;
    if (level[0] < '0' || level[0] > '9' || level[1] < '0' || level[1] > '9') return std::nullopt;
    return TLevelSlot{island[0] - '0', (level[0] - '0') * 10 + (level[1] - '0')};
}

std::string LevelFileNameOf(TLevelSlot slot)
{
    char name[32];
    // %2.2d zero-pads to two digits: island 2, level 7 gives "2-07.qbl".
    std::snprintf(name, sizeof name, "%d-%2.2d.qbl", slot.Island, slot.Level);
    return name;
}

std::optional<TRuleBreak> FindRuleBreak(const TLevelData& data, TLevelSlot slot)
{
    if (slot.Island < 1 || slot.Island > kIslandCount || slot.Level < 1 ||
        slot.Level > kIslandLevelCount[slot.Island - 1])
        return fieldBreak(kRuleSlot, "", "island " + std::to_string(slot.Island) + " has levels 1 to " +
                                             std::to_string(slot.Island >= 1 && slot.Island <= kIslandCount
                                                                ? kIslandLevelCount[slot.Island - 1]
                                                                : 0));
    // The island's closing story plays only after its boss level, the last one.
    if (data.Objective == goBeatMonster && !isLastSlot(slot))
        return fieldBreak(kRuleBossLast, "Objective", "only level " + std::to_string(kIslandLevelCount[slot.Island - 1]) +
                                                          " of island " + std::to_string(slot.Island) + " fights the boss");
    if (data.Objective != goBeatMonster && isLastSlot(slot))
        return fieldBreak(kRuleBossLast, "Objective", "the island's last level is goBeatMonster");

    if (auto broken = checkFrames(data)) return broken;
    if (auto broken = checkObjectiveTarget(data)) return broken;

    // Applies to every objective, not only flower levels.
    if (data.FlowerMax < data.FlowerMin)
        return fieldBreak(kRuleDivisors, "FlowerMax", "flowers come after FlowerMin to FlowerMax locker checks");
    if (data.Time < kMinLevelTime)
        return fieldBreak(kRuleTime, "Time", "at least " + std::to_string(kMinLevelTime) + " s");
    if (data.FruitKinds < 3) return fieldBreak(kRuleFruitKinds, "FruitKinds", "fewer colours leave almost no choice");

    // The feature and tutorial rules run only for island 1 and use the level number as their key.
    if (slot.Island == 1) {
        if (auto broken = checkIslandOneFeature(data, slot.Level)) return broken;
        if (auto broken = checkTutorialLessons(data, slot.Level)) return broken;
    }
    // The group search runs last, so it is reached only when every other rule passes.
    return checkNoGroups(data.Board);
}
