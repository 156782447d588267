// A player's progress as kept in name + ".sav": one 1360-byte record whose blocks belong to
// the features that keep state per player (level dots, map, score and money, tools, trophies,
// bonus stage, shop, island, tutorial, level timer).
#pragma once

#include "board/GeneralDataClass.h"

#include <array>
#include <cstdint>
#include <vector>

constexpr int kPlayerRecordSize = 1360;
constexpr int kRecordIslands = 5;          // level islands
constexpr int kRecordLevels = 30;          // level slots per island
constexpr int kRecordMapIslands = 6;       // with the heroine's island
constexpr int kIslandObjectCount = 50;
constexpr int kStoryCount = 6;
constexpr int kTrophyCount = 20;
constexpr int kTrophyCounterCount = 5;
constexpr int kShopTabs = 4;
constexpr int kShopSlots = 16;
constexpr int kTutorialLessons = 19;
constexpr int kMaxToolCount = 9;

template <typename T>
using TPerLevel = std::array<std::array<T, kRecordLevels>, kRecordIslands>;   // [island - 1][level - 1]

struct TShopSlotFlags {
    bool Available = false;
    bool Bought = false;
    friend bool operator==(const TShopSlotFlags&, const TShopSlotFlags&) = default;
};

struct TPlayerRecord {
    TPerLevel<std::int32_t> BestTimes{};                   // seconds, 0 = never completed
    std::int32_t ScoreTotal = 0;
    std::int32_t Money = 0;
    std::array<bool, kIslandObjectCount> IslandObjectsPlaced{};
    std::array<bool, kStoryCount> StorySeen{};             // the opening story, then islands 1..5
    std::array<bool, kTrophyCount> TrophyEarned{};         // tk20GoldMedals first
    std::array<std::int32_t, kTrophyCounterCount> TrophyCounters{};   // flowers, tiles, fruits, spiders, worms
    std::array<bool, kRecordIslands> IslandVisited{};
    std::array<bool, kRecordMapIslands> IslandUnlocked{};
    std::array<bool, kRecordIslands> IslandAnnounced{};
    std::int32_t LastIsland = 1;                           // 1..5
    std::array<std::int32_t, kRecordIslands> LastSelectedLevels{};   // 1..30
    std::int32_t MagicKeys = 0;                            // 0..9 each
    std::int32_t Brooms = 0;
    std::int32_t Aerosols = 0;
    TPerLevel<bool> BonusPlayed{};
    TPerLevel<bool> IncentiveShown{};
    TPerLevel<bool> PlantAnnounced{};
    TToolKind ToolStage = toNone;
    std::array<std::array<TShopSlotFlags, kShopSlots>, kShopTabs> Shop{};
    std::int32_t ShopTab = 1;                              // 1..4
    std::array<bool, kTutorialLessons> LessonsGiven{};
    bool TutorialEnabled = true;
    bool IslandLessonGiven = false;
    bool ShopLessonGiven = false;
    TRelaxedMode RelaxedMode = rmNotInitialized;
    std::uint8_t Padding = 0;                              // kept as found
    friend bool operator==(const TPlayerRecord&, const TPlayerRecord&) = default;
};

// How a new player starts when no feature has said otherwise: nothing completed or bought,
// islands 1 and 6 unlocked, level 1 selected on every island, the tutorial on.
TPlayerRecord NewPlayerRecord();

// Field by field (offsets in PlayerRecordClass.cpp). Booleans are written as 0 or 1.
std::vector<std::uint8_t> EncodePlayerRecord(const TPlayerRecord& record);
// The first 1360 bytes (the caller checks the size). Booleans are non-zero = true; a value
// out of its range takes its value in `defaults`.
TPlayerRecord DecodePlayerRecord(const std::vector<std::uint8_t>& bytes, const TPlayerRecord& defaults);
