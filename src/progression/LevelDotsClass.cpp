/*
 * Keeps the level dots of the five islands: each one's position on its island's path, whether its
 * level exists, its silver and gold times, best time, medal, and whether it is open. ReadLevels
 * sets existence from the level files, while LoadBestTimes and LoadLastSelectedLevels restore
 * saved progress. Every change that can alter progress ends in recompute, which rejudges medals
 * and reopens levels. Only the island set by SetIslandIdx takes mouse input and is drawn by Frame.
 * Selection and hover set each dot's target size, which Frame approaches one step per call.
 */
#include "LevelDotsClass.h"

#include "board/LevelFileClass.h"
#include "engine/GameRounding.h"
#include "engine/ImageTable.h"
#include "engine/OmegaImageList.h"
#include "platform/Files.h"
#include "platform/InputCodes.h"
#include "ui/GameCursor.h"

#include <algorithm>
#include <exception>

namespace {

// Path points for island 1, one per level in level order. The static_assert below ties each list's
// length to that island's level count.
constexpr TPoint kIsland1[] = {{134, 414}, {174, 470}, {232, 505}, {301, 523}, {366, 519}, {424, 496},
                               {466, 451}, {481, 386}, {486, 317}, {506, 262}, {553, 222}, {617, 212},
                               {675, 230}, {714, 271}, {732, 329}};
constexpr TPoint kIsland2[] = {{55, 439},  {48, 376},  {67, 319},  {115, 276}, {174, 258}, {234, 277},
                               {275, 323}, {302, 379}, {323, 440}, {362, 490}, {421, 519}, {489, 526},
                               {552, 517}, {616, 492}, {667, 452}, {708, 397}, {723, 339}, {704, 277}};
constexpr TPoint kIsland3[] = {{109, 471}, {73, 415},  {63, 350},  {80, 291},  {118, 241}, {177, 217}, {241, 219},
                               {296, 246}, {327, 298}, {341, 357}, {358, 417}, {403, 468}, {465, 485}, {526, 464},
                               {563, 403}, {552, 337}, {562, 273}, {613, 233}, {674, 231}, {726, 263}};
constexpr TPoint kIsland4[] = {{103, 481}, {74, 424},  {59, 362},  {75, 296},  {112, 242}, {165, 206},
                               {224, 187}, {287, 193}, {345, 212}, {391, 253}, {424, 301}, {438, 361},
                               {458, 419}, {490, 478}, {545, 511}, {608, 515}, {667, 494}, {719, 455},
                               {747, 400}, {751, 344}, {732, 290}, {688, 249}};
constexpr TPoint kIsland5[] = {{172, 473}, {238, 499}, {302, 517}, {370, 523}, {433, 522}, {500, 512}, {556, 486},
                               {588, 436}, {569, 377}, {511, 351}, {447, 354}, {385, 373}, {320, 382}, {254, 384},
                               {198, 349}, {197, 290}, {240, 250}, {289, 224}, {346, 211}, {410, 209}, {465, 215},
                               {519, 222}, {574, 235}, {629, 250}, {678, 276}};

constexpr std::span<const TPoint> kPlaces[kLevelIslandCount] = {kIsland1, kIsland2, kIsland3, kIsland4, kIsland5};
static_assert(std::size(kIsland1) == kIslandLevelCount[0] && std::size(kIsland2) == kIslandLevelCount[1] &&
              std::size(kIsland3) == kIslandLevelCount[2] && std::size(kIsland4) == kIslandLevelCount[3] &&
              std::size(kIsland5) == kIslandLevelCount[4]);

// A dot's picture is drawn 17 pixels up and left of its hit box; the medal sits at its lower right.
constexpr int kDotDrawShift = -17;
struct TMedalPlace {
    int X, Y;
    float Scale;
};
// Medal offset from the dot's drawn corner, and its scale, for each dot state.
constexpr TMedalPlace kMedalIdle{25, 30, 0.55f}, kMedalHovered{26, 32, 0.7f}, kMedalSelected{28, 34, 1.0f};

bool validIsland(int island) { return island >= 1 && island <= kLevelIslandCount; }
bool validLevel(int level) { return level >= 1 && level <= kLevelSlotCount; }
// Turns a one-based number into an array index; callers either validate or clamp first.
std::size_t at(int oneBased) { return static_cast<std::size_t>(oneBased - 1); }

}  // namespace

std::span<const TPoint> DotPlacesOf(int island)
{
    // An invalid island gets an empty span, so a loop over it does nothing.
    return validIsland(island) ? kPlaces[at(island)] : std::span<const TPoint>{};
}

TLevelDots::TLevelDots(TOmegaImageList& images)
    : images_(images)
{
    swing_.SetUp(-28, 28, 1.35f, 1.35f);
    swing_.SetRangeMin(-26);
    swing_.SetRangeMax(26);
    for (int island = 1; island <= kLevelIslandCount; ++island)
        for (int level = 1; level <= kLevelSlotCount; ++level) {
            TLevelDot& d = dot(island, level);
            const std::span<const TPoint> places = DotPlacesOf(island);
            // Slots past the island's path get the origin plus the offset. Such slots can never
            // exist, because SetLevel refuses them.
            const TPoint place = level <= static_cast<int>(places.size()) ? places[at(level)] : TPoint{};
            d.X = place.X + kDotOffsetX;
            d.Y = place.Y + kDotOffsetY;
        }
    // Run once here so Unlocked and the medals are consistent from the start.
    recompute();
}

TLevelDot& TLevelDots::dot(int island, int level)
{
    // Out-of-range numbers are clamped onto the nearest valid slot rather than rejected. Callers
    // that must ignore bad input check first, as the public setters do.
    return dots_[at(std::clamp(island, 1, kLevelIslandCount))][at(std::clamp(level, 1, kLevelSlotCount))];
}

const TLevelDot& TLevelDots::dot(int island, int level) const
{
    return dots_[at(std::clamp(island, 1, kLevelIslandCount))][at(std::clamp(level, 1, kLevelSlotCount))];
}

const TLevelDot& TLevelDots::Dot(int island, int level) const
{
    return dot(island, level);
}

// ---- Levels ----

std::vector<std::string> TLevelDots::ReadLevels(const std::string& levelsFolder)
{
    // Only slots on the island's path are read. A missing file clears its slot silently. A file
    // that fails to read also clears its slot and adds its error text to the returned list, and
    // reading continues with the next slot.
    std::vector<std::string> unreadable;
    for (int island = 1; island <= kLevelIslandCount; ++island) {
        const int slots = static_cast<int>(DotPlacesOf(island).size());
        for (int level = 1; level <= slots; ++level) {
            const std::string path = LevelFileName(levelsFolder, island, level);
            std::optional<TLevelHeader> header;
            if (FileExists(path)) {
                try {
                    TLevelData data;
                    ReadLevel(path, data);
                    header = TLevelHeader{data.Objective, data.LevelKind, data.Time};
                } catch (const std::exception& error) {
                    unreadable.push_back(error.what());
                }
            }
            // Called for every slot, so a repeated read also clears slots whose files have gone.
            SetLevel(island, level, header);
        }
    }
    return unreadable;
}

void TLevelDots::SetLevel(int island, int level, const std::optional<TLevelHeader>& header)
{
    // Invalid numbers are ignored here, not clamped.
    if (!validIsland(island) || !validLevel(level)) return;
    TLevelDot& d = dot(island, level);
    // A slot the path has no place for would be a dot nobody can reach: the island could
    // never be completed.
    d.Exists = header.has_value() && level <= static_cast<int>(DotPlacesOf(island).size());
    // A slot that stops existing keeps its old objective and times.
    if (d.Exists) {
        d.Objective = header->Objective;
        d.LevelKind = header->LevelKind;
        d.SilverTime = SilverTimeOf(header->Time);
        d.GoldTime = GoldTimeOf(header->Time);
    }
    // Recomputes every island on each call; ReadLevels therefore recomputes once per slot.
    recompute();
}

// ---- Progress ----

void TLevelDots::LoadBestTimes(const TIslandBestTimes& times)
{
    for (int island = 1; island <= kLevelIslandCount; ++island)
        for (int level = 1; level <= kLevelSlotCount; ++level)
            dot(island, level).BestTime = std::max(times[at(island)][at(level)], 0);
    recompute();
}

TIslandBestTimes TLevelDots::BestTimes() const
{
    TIslandBestTimes times{};
    for (int island = 1; island <= kLevelIslandCount; ++island)
        for (int level = 1; level <= kLevelSlotCount; ++level)
            times[at(island)][at(level)] = dot(island, level).BestTime;
    return times;
}

void TLevelDots::LoadLastSelectedLevels(const TIslandLevels& levels)
{
    // A saved level outside the valid range falls back to 1. The shown island then takes over its
    // saved selection.
    for (std::size_t i = 0; i < levels.size(); ++i) lastSelected_[i] = validLevel(levels[i]) ? levels[i] : 1;
    selLevel_ = lastSelected_[at(islandIdx_)];
    refreshTargets();
}

void TLevelDots::judge(TLevelDot& d) const
{
    // A best time of 0 means never completed; otherwise the first medal whose limit is met wins.
    // With gold 60 and silver 90, 55 s earns gold, 75 s silver and 120 s bronze.
    d.Played = d.BestTime > 0;
    if (!d.Played) d.Medal = mdNone;
    else if (d.BestTime <= d.GoldTime) d.Medal = mdGold;
    else if (d.BestTime <= d.SilverTime) d.Medal = mdSilver;
    else d.Medal = mdBronze;
}

void TLevelDots::recompute()
{
    for (int island = 1; island <= kLevelIslandCount; ++island) {
        for (int level = 1; level <= kLevelSlotCount; ++level) judge(dot(island, level));
        // Levels open in order, a number beyond those completed: completing later levels
        // first opens nothing further.
        const int open = std::max(PlayedCount(island) + AddUnlockedDots, MinUnlockedDots);
        for (int level = 1; level <= kLevelSlotCount; ++level) {
            TLevelDot& d = dot(island, level);
            d.Unlocked = d.Exists && level <= open;
        }
    }
    // A hovered dot that is no longer open loses its hover.
    if (hovered_ != 0 && !dot(islandIdx_, hovered_).Unlocked) hovered_ = 0;
}

// ---- The shown island ----

void TLevelDots::SetIslandIdx(int island)
{
    if (!validIsland(island)) return;
    islandIdx_ = island;
    selLevel_ = lastSelected_[at(island)];
    hovered_ = 0;
    recompute();
    // Dots snap to standard size, so they do not animate from sizes left over from an earlier
    // visit. refreshTargets then sets the selected dot growing.
    for (TLevelDot& d : dots_[at(island)]) d.SizeRatio = d.TargetSizeRatio = StandardDotSizeRatio;
    refreshTargets();
}

void TLevelDots::SetSelIslandLevelIdx(int level)
{
    if (!validLevel(level)) return;
    selLevel_ = level;
    // Stored as the island's last selection. OnDotClick fires even if the level is unchanged,
    // locked or absent.
    lastSelected_[at(islandIdx_)] = level;
    refreshTargets();
    if (OnDotClick) OnDotClick(*this);
}

void TLevelDots::SelectDefault()
{
    // Chooses the first open level not yet completed. If there is none, level 1 is selected.
    for (int level = 1; level <= kLevelSlotCount; ++level) {
        const TLevelDot& d = dot(islandIdx_, level);
        if (d.Exists && d.Unlocked && !d.Played) {
            SetSelIslandLevelIdx(level);
            return;
        }
    }
    SetSelIslandLevelIdx(1);
}

void TLevelDots::refreshTargets()
{
    for (int level = 1; level <= kLevelSlotCount; ++level) {
        TLevelDot& d = dot(islandIdx_, level);
        // Selection outranks hover: a dot both selected and hovered targets the selected size.
        d.TargetSizeRatio = level == selLevel_   ? SelectedDotSizeRatio
                            : level == hovered_ ? HighlightedDotSizeRatio
                                                : StandardDotSizeRatio;
    }
}

void TLevelDots::RecordTime(int seconds)
{
    RecordTimeOf(islandIdx_, selLevel_, seconds);
}

void TLevelDots::RecordTimeOf(int island, int level, int seconds)
{
    if (!validIsland(island) || !validLevel(level)) return;
    TLevelDot& d = dot(island, level);
    if (!d.Exists) return;
    // A win inside the first second still counts: 0 would mean never completed.
    const int time = std::max(seconds, 1);
    if (d.BestTime != 0 && time >= d.BestTime) return;
    d.BestTime = time;
    recompute();
}

// ---- Input ----

void TLevelDots::MouseMove(int x, int y, int& cursorToShow)
{
    hovered_ = 0;
    // Tests the shown island's open dots in level order and stops at the first whose box holds the
    // point. The cursor is changed only on a hit; otherwise the caller's value stands.
    for (int level = 1; level <= kLevelSlotCount && hovered_ == 0; ++level) {
        const TLevelDot& d = dot(islandIdx_, level);
        if (d.Exists && d.Unlocked && InsideBox(x, y, d.X, d.Y, CursorAreaWidth, CursorAreaHeight)) hovered_ = level;
    }
    if (hovered_ != 0) cursorToShow = crHandPoint;
    refreshTargets();
}

void TLevelDots::MouseDown(int x, int y, int button)
{
    // Only the left button selects. The hover is first recomputed at the press position, so a
    // press without an earlier move still hits; the cursor the hit test asks for is discarded.
    if (button != kMouseLeft) return;
    int ignored = crDefault;
    MouseMove(x, y, ignored);
    if (hovered_ != 0) SetSelIslandLevelIdx(hovered_);
}

// ---- Drawing ----

void TLevelDots::Frame()
{
    // While hidden, nothing is drawn and the swing does not advance.
    if (!Visible) return;
    swing_.Step();
    const float swing = swing_.Value;
    const TTileSize medal = images_.TileSize(Img("LevelSelDotMedal"));
    for (int level = 1; level <= kLevelSlotCount; ++level) {
        TLevelDot& d = dot(islandIdx_, level);
        if (!d.Exists) continue;
        // Size moves towards its target by DotSizeRatioStep per call, without overshooting.
        if (d.SizeRatio < d.TargetSizeRatio) d.SizeRatio = std::min(d.SizeRatio + DotSizeRatioStep, d.TargetSizeRatio);
        else if (d.SizeRatio > d.TargetSizeRatio)
            d.SizeRatio = std::max(d.SizeRatio - DotSizeRatioStep, d.TargetSizeRatio);
        const float size = static_cast<float>(d.SizeRatio);
        const int left = d.X + kDotDrawShift, top = d.Y + kDotDrawShift;
        // Every existing dot draws its base picture, tile 1 if open and tile 0 if locked. Only
        // open dots get the swinging overlay, and completed ones also get a medal, provided the
        // medal image has a size.
        images_.DrawSmooth(Img("LevelDot"), left, top, 0, 0.5f, 0.5f, size, size, 255, 255, 255, 255,
                           d.Unlocked ? 1 : 0);
        if (!d.Unlocked) continue;
        images_.DrawSmoothBlend(Img("LevelDot"), left, top, swing, 0.5f, 0.5f, size, size, 255, 255, 255, 255, 2, 2);
        if (!d.Played || medal.Width == 0) continue;
        // The medal grows with the dot's state (0.55 idle, 0.7 hovered, 1.0 selected). It turns
        // against the swing at a 3.5th of its angle, using the medal value as its tile.
        const TMedalPlace& place = level == selLevel_ ? kMedalSelected : level == hovered_ ? kMedalHovered : kMedalIdle;
        images_.DrawSmooth(Img("LevelSelDotMedal"), left + place.X, top + place.Y, swing / -3.5f, 0.42f, 0.32f,
                           place.Scale, place.Scale, 255, 255, 255, 255, d.Medal);
    }
}

// ---- Queries ----

template <typename Predicate>
bool TLevelDots::everyExisting(int island, Predicate predicate) const
{
    // An island without levels answers false, so it is never complete or all gold.
    if (LevelCount(island) == 0) return false;
    for (int level = 1; level <= kLevelSlotCount; ++level) {
        const TLevelDot& d = dot(island, level);
        if (d.Exists && !predicate(d)) return false;
    }
    return true;
}

int TLevelDots::LevelCount(int island) const
{
    if (!validIsland(island)) return 0;
    return static_cast<int>(std::count_if(dots_[at(island)].begin(), dots_[at(island)].end(),
                                          [](const TLevelDot& d) { return d.Exists; }));
}

int TLevelDots::PlayedCount(int island) const
{
    if (!validIsland(island)) return 0;
    return static_cast<int>(std::count_if(dots_[at(island)].begin(), dots_[at(island)].end(),
                                          [](const TLevelDot& d) { return d.Exists && d.Played; }));
}

bool TLevelDots::IslandComplete(int island) const
{
    return everyExisting(island, [](const TLevelDot& d) { return d.Played; });
}

bool TLevelDots::NextIslandMayOpen() const
{
    // The last island has no next one, so it always answers false.
    const int levels = LevelCount(islandIdx_);
    // An island without levels opens nothing: there was nothing to complete.
    if (levels == 0 || islandIdx_ >= kLevelIslandCount) return false;
    // The required count is truncated, with a floor of 1. With a fraction of 0.5, 18 levels need 9
    // played; with 0.3, 3 levels give 0.9, which is raised to 1.
    const int required = std::max(static_cast<int>(levels * MinReqPercentageToUnlockNewIsland), 1);
    return PlayedCount(islandIdx_) >= required;
}

int TLevelDots::FirstIslandWithUnplayedLevels() const
{
    // Islands without levels are skipped, since 0 < 0 is false. When every island with levels is
    // complete, the answer is island 1.
    for (int island = 1; island <= kLevelIslandCount; ++island)
        if (PlayedCount(island) < LevelCount(island)) return island;
    return 1;
}

int TLevelDots::CompletionPercentage(int island) const
{
    const int levels = LevelCount(island);
    // Example: 5 played of 18 is 27.78, which rounds to 28.
    return levels == 0 ? 0 : RoundHalfEven(100.0 * PlayedCount(island) / levels);
}

int TLevelDots::GoldMedalCount() const
{
    int count = 0;
    for (int island = 1; island <= kLevelIslandCount; ++island)
        for (const TLevelDot& d : dots_[at(island)]) count += d.Exists && d.Medal == mdGold ? 1 : 0;
    return count;
}

bool TLevelDots::IslandAllGold(int island) const
{
    return everyExisting(island, [](const TLevelDot& d) { return d.Medal == mdGold; });
}

bool TLevelDots::AllLevelsGold() const
{
    // Every island must have levels, since IslandAllGold is false for an empty island.
    for (int island = 1; island <= kLevelIslandCount; ++island)
        if (!IslandAllGold(island)) return false;
    return true;
}

bool TLevelDots::AllLevelsPlayed() const
{
    // The same test as EveryIslandComplete, which likewise needs levels on every island.
    return EveryIslandComplete();
}

bool TLevelDots::EveryIslandComplete() const
{
    for (int island = 1; island <= kLevelIslandCount; ++island)
        if (!IslandComplete(island)) return false;
    return true;
}
