// What grows on the level-selection screen of each island: the sandy trail that links its
// level dots in order, a rainbow over the rainbow island, a monster's mark beside every level
// where the island's boss waits, and beside every level that brings a decoration for the
// heroine's island, that decoration's picture: in colour once the level is won, a dark
// silhouette until then.
#pragma once

#include "board/GeneralDataClass.h"

#include <array>
#include <span>
#include <string_view>

class TOmegaImageList;

// A level dot as the trail sees it: its hit box's top-left corner, and whether a boss waits there.
struct TTrailDot {
    TPoint Corner;
    bool BossLevel = false;
    std::string_view Plant;   // the decoration's picture; empty when the level brings none
    bool PlantEarned = false;
};

// A decoration's picture as laid beside its level: its middle on the screen.
struct TLevelPlant {
    std::string_view Image;
    int X = 0, Y = 0;
    bool Earned = false;
};

class TLevelSelBGPlants {
public:
    explicit TLevelSelBGPlants(TOmegaImageList& images);

    struct TSpot {
        float X, Y;
    };

    bool Visible = true;
    TIslandKind IslandKind = isTropical;

    // The island's dots in level order; the trail is laid once here, not every frame.
    void SetDots(std::span<const TTrailDot> dots);
    void Frame();   // draws, once per frame

    int StoneCount() const { return stoneCount_; }
    int BossMarkCount() const { return bossCount_; }
    int PlantCount() const { return plantCount_; }
    const TLevelPlant& Plant(int index) const { return plants_[static_cast<std::size_t>(index)]; }

    static constexpr int MaxStones = 400;
    static constexpr int MaxBossMarks = 8;
    static constexpr int MaxPlants = 30;

private:
    struct TStone {
        float X, Y;
        float Angle;
        int Tile;
    };
    void addStone(float x, float y, float angle);
    void layPlants(std::span<const TTrailDot> dots, std::span<const TSpot> centres);

    TOmegaImageList& images_;
    std::array<TStone, MaxStones> stones_{};
    int stoneCount_ = 0;
    std::array<TPoint, MaxBossMarks> bossMarks_{};
    int bossCount_ = 0;
    std::array<TLevelPlant, MaxPlants> plants_{};
    int plantCount_ = 0;
};
