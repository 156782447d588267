// What grows on the level-selection screen of each island: the sandy trail that links its
// level dots in order, a rainbow over the rainbow island, and a monster's mark beside every
// level where the island's boss waits.
#pragma once

#include "board/GeneralDataClass.h"

#include <array>
#include <span>

class TOmegaImageList;

// A level dot as the trail sees it: its hit box's top-left corner, and whether a boss waits there.
struct TTrailDot {
    TPoint Corner;
    bool BossLevel = false;
};

class TLevelSelBGPlants {
public:
    explicit TLevelSelBGPlants(TOmegaImageList& images);

    bool Visible = true;
    TIslandKind IslandKind = isTropical;

    // The island's dots in level order; the trail is laid once here, not every frame.
    void SetDots(std::span<const TTrailDot> dots);
    void Frame();   // draws, once per frame

    int StoneCount() const { return stoneCount_; }
    int BossMarkCount() const { return bossCount_; }

    static constexpr int MaxStones = 400;
    static constexpr int MaxBossMarks = 8;

private:
    struct TStone {
        float X, Y;
        float Angle;
        int Tile;
    };
    void addStone(float x, float y, float angle);

    TOmegaImageList& images_;
    std::array<TStone, MaxStones> stones_{};
    int stoneCount_ = 0;
    std::array<TPoint, MaxBossMarks> bossMarks_{};
    int bossCount_ = 0;
};
