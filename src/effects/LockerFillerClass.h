// The level intro: the closed lockers drop onto the empty board one by one, in a snake from
// the bottom row up, and bump as they land.
#pragma once

#include "audio/PlaySound.h"
#include "board/GeneralDataClass.h"

#include <array>
#include <functional>

class TOmegaImageList;

class TLockerFiller {
public:
    explicit TLockerFiller(TOmegaImageList& images);

    bool Visible = true;
    int GapInterval = 30;   // ms between two places of the snake
    int BoardLeft = kBoardLeft;
    int BoardTop = kBoardTop;
    TPlaySound PlaySound;

    // Every tile has landed; the board takes over.
    std::function<void(TLockerFiller& sender)> OnFinish;

    // Takes the board the level start read, so the level file is read once.
    void StartFilling(const TBoardData& board);
    void ClearAll();
    void ProcessFrame();

    bool Active() const { return active_; }
    // Where a started tile is drawn now, -1 before it starts.
    int DropY(TPoint tile) const { return IsOnBoard(tile) ? dropY_[static_cast<std::size_t>(TileIndex(tile))] : -1; }
    bool Landed(TPoint tile) const { return IsOnBoard(tile) && landed_[static_cast<std::size_t>(TileIndex(tile))]; }

    // The snake's places in order: row 10 from the right, row 9 from the left, and so on up.
    static TPoint SnakePlace(int step);   // 0..99

private:
    static constexpr int kDropStep = 20;
    void startNext();
    void draw() const;

    TOmegaImageList& images_;
    TBoardData board_;
    std::array<int, kTileCount> dropY_{};
    std::array<bool, kTileCount> landed_{};
    int snakeStep_ = 0;   // the snake's next place
    int gapTimer_ = 0;
    bool active_ = false;
};
