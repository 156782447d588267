// The levels of the five islands as dots on a path: which levels exist, which may be played,
// their best times and medals, and the dot the player picks on the level-selection screen.
#pragma once

#include "board/GeneralDataClass.h"
#include "engine/ValueUpDownClass.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

class TOmegaImageList;

constexpr int kLevelIslandCount = 5;   // islands with levels, 1..5
constexpr int kLevelSlotCount = 30;    // level slots of an island, 1..30

// Where the dots of an island sit on the level-selection screen, level 1 first, before the
// offset every dot is moved by. Only these slots can hold a level.
std::span<const TPoint> DotPlacesOf(int island);
constexpr int kDotOffsetX = -22, kDotOffsetY = -23;

// What the dots take from a level file.
struct TLevelHeader {
    TGameObjective Objective = goTargetFruits;
    TLevelKind LevelKind = lkNormal;
    int Time = 0;   // seconds
};

struct TLevelDot {
    bool Exists = false;
    bool Unlocked = false;
    bool Played = false;   // completed at least once
    TGameObjective Objective = goTargetFruits;
    TLevelKind LevelKind = lkNormal;
    int X = 0, Y = 0;      // the hit box's top-left corner, offset included
    TMedalKind Medal = mdNone;
    std::int32_t BestTime = 0;   // seconds, 0 = never completed
    int SilverTime = 0, GoldTime = 0;
    double SizeRatio = 0.7;
    double TargetSizeRatio = 0.7;
};

using TIslandBestTimes = std::array<std::array<std::int32_t, kLevelSlotCount>, kLevelIslandCount>;
using TIslandLevels = std::array<std::int32_t, kLevelIslandCount>;

class TLevelDots {
public:
    explicit TLevelDots(TOmegaImageList& images);

    bool Visible = true;
    int CursorAreaWidth = 39;
    int CursorAreaHeight = 39;
    float StandardDotSizeRatio = 0.7f;
    float HighlightedDotSizeRatio = 0.8f;
    float SelectedDotSizeRatio = 1.0f;
    float DotSizeRatioStep = 0.07f;
    int MinUnlockedDots = 1;
    int AddUnlockedDots = 1;
    double MinReqPercentageToUnlockNewIsland = 1.0;

    // A level was selected.
    std::function<void(TLevelDots& sender)> OnDotClick;

    // ---- The levels, read once at start-up ----
    // Every slot of the position table whose file exists in `levelsFolder` (ending with '/')
    // gets its level's header; a missing file leaves its slot absent. So does a file that
    // cannot be read or holds a level the game cannot play: those are returned, each with
    // what is wrong, so the player can be told once.
    std::vector<std::string> ReadLevels(const std::string& levelsFolder);
    // One slot's level as read (none: absent). Slots beyond the position table stay absent.
    void SetLevel(int island, int level, const std::optional<TLevelHeader>& header);

    // ---- The player's progress ----
    // Every best time, slots without a level too, so a save gives back what it was given;
    // played flags, medals and unlocking follow.
    void LoadBestTimes(const TIslandBestTimes& times);
    TIslandBestTimes BestTimes() const;
    // The level selected last on each island (1..30).
    void LoadLastSelectedLevels(const TIslandLevels& levels);
    TIslandLevels LastSelectedLevels() const { return lastSelected_; }

    // ---- The island shown and its selected level ----
    int IslandIdx() const { return islandIdx_; }
    // Shows another island (1..5) with the level last selected on it.
    void SetIslandIdx(int island);
    int SelIslandLevelIdx() const { return selLevel_; }
    // Selects level 1..30 of the shown island, remembers it and raises OnDotClick.
    void SetSelIslandLevelIdx(int level);
    // The first level that exists, is unlocked and not played yet, else level 1.
    void SelectDefault();
    TGameObjective SelObjective() const { return selected().Objective; }
    TLevelKind SelLevelKind() const { return selected().LevelKind; }
    TMedalKind SelMedal() const { return selected().Medal; }
    std::int32_t SelBestTime() const { return selected().BestTime; }
    bool SelPlayed() const { return selected().Played; }

    // The selected level was completed in `seconds`: a first or faster time becomes its best.
    void RecordTime(int seconds);
    // The same for any level (the all-levels switch); a slot without a level is left alone.
    void RecordTimeOf(int island, int level, int seconds);

    // ---- Input and drawing (level selection) ----
    void MouseMove(int x, int y, int& cursorToShow);
    void MouseDown(int x, int y, int button);
    void Frame();   // advances and draws, once per frame
    int HoveredLevel() const { return hovered_; }   // 0 for none

    // ---- Queries for the map, the level flow and the trophies ----
    const TLevelDot& Dot(int island, int level) const;
    int LevelCount(int island) const;    // existing levels
    int PlayedCount(int island) const;   // existing levels completed
    // Every existing level completed; an island without levels is never complete.
    bool IslandComplete(int island) const;
    bool IslandComplete() const { return IslandComplete(islandIdx_); }
    // The shown island's completed levels are enough to open the next island (islands 1..4).
    bool NextIslandMayOpen() const;
    int FirstIslandWithUnplayedLevels() const;   // 1 when there is none
    // Completed share of an island's levels, 0..100; 0 for an island without levels.
    int CompletionPercentage(int island) const;
    int GoldMedalCount() const;
    bool AllLevelsGold() const;
    bool IslandAllGold(int island) const;
    bool AllLevelsPlayed() const;
    bool EveryIslandComplete() const;

private:
    TLevelDot& dot(int island, int level);
    const TLevelDot& selected() const { return dot(islandIdx_, selLevel_); }
    const TLevelDot& dot(int island, int level) const;
    void recompute();
    void judge(TLevelDot& dot) const;
    void refreshTargets();
    template <typename Predicate>
    bool everyExisting(int island, Predicate predicate) const;

    TOmegaImageList& images_;
    std::array<std::array<TLevelDot, kLevelSlotCount>, kLevelIslandCount> dots_{};
    TIslandLevels lastSelected_{1, 1, 1, 1, 1};
    int islandIdx_ = 1;
    int selLevel_ = 1;
    int hovered_ = 0;
    TValueUpDown swing_;
};
