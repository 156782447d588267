// The tiles of a fruit group swelling and trembling for a moment before they leave: collected
// tools and flowers are reported first, then each fruit tile is handed back on its own.
#pragma once

#include "engine/PulseAnim.h"
#include "audio/PlaySound.h"
#include "board/GeneralDataClass.h"

#include <array>
#include <functional>

class TOmegaImageList;

class TGroupedFruitsEffect {
public:
    const TPulseAnim* Pulse = nullptr;   // the level board's, for the bombs' throb
    explicit TGroupedFruitsEffect(TOmegaImageList& images);

    bool Visible = true;
    int BoardLeft = kBoardLeft;
    int BoardTop = kBoardTop;
    TPlaySound PlaySound;

    // A fruit tile whose swelling is over; reported once, never for a collected tool or flower.
    std::function<void(TGroupedFruitsEffect& sender, TBoardData boardDataTmp, TSimpleObjectArray groupedFruits)>
        OnGroupingEffectComplete;
    std::function<void(TGroupedFruitsEffect& sender, TPoint tilePos)> OnNewFlowerAcquired;
    std::function<void(TGroupedFruitsEffect& sender, TPoint tilePos, int toolIdx)> OnNewToolAcquired;

    // cascadeStep counts the groups of one move before this one: the match sound climbs with it.
    void StartGrouping(const TBoardData& board, const TSimpleObjectArray& grouped, int cascadeStep = 0);
    void ClearAll();
    void ProcessFrame();

    bool Idle() const;
    bool Grouped(TPoint tile) const { return IsOnBoard(tile) && tiles_[static_cast<std::size_t>(TileIndex(tile))].Grouped; }

private:
    static constexpr int kSwellFrames = 8;
    struct TTile {
        bool Grouped = false;
        int Count = 0;
    };
    void drawTile(int x, int y, int count) const;
    void reportCollected();

    TOmegaImageList& images_;
    TBoardData snapshot_;
    std::array<TTile, kTileCount> tiles_{};
};
