// What the three tools on the side panel's wall share: the use count the player owns, the
// wall place with its hot rectangles, the count beside it, and the flight home after use.
#pragma once

#include "FlightClass.h"
#include "audio/PlaySound.h"
#include "board/GeneralDataClass.h"

#include <span>
#include <string_view>

class TOmegaImageList;

// A hot rectangle of a wall place in screen pixels, edges included.
struct THotRect {
    int Left, Top, Right, Bottom;
};

// The board area a tool may be applied in: the board's 460 pixels, both edges included.
bool InBoardArea(int x, int y, int boardLeft, int boardTop);

class TWallTool {
public:
    static constexpr int kMaxCount = 9;
    static constexpr double kHomeSpeed = 40;   // pixels per update on the longer axis

    int IdleReturnTime = 250;
    bool Available = true;
    bool Enabled = true;
    int ShadowAlpha = 50;
    int ShadowAdjustX = 5;
    int ShadowAdjustY = 7;
    int HangingPosX = 0;
    int HangingPosY = 0;
    int PointerAdjustX = 0;
    int PointerAdjustY = 0;
    int CountPosX = 0;
    int CountPosY = 0;
    int CountWidth = 15;   // replaced by the tile width of "ToolCount" once loaded
    int BoardLeft = kBoardLeft;
    int BoardTop = kBoardTop;
    TPlaySound PlaySound;

    int Count() const { return count_; }
    // Held to 0..9.
    void SetCount(int count);
    // A use spent on a tile that no longer takes it is given back.
    void RefundOne() { SetCount(count_ + 1); }

    // The wall place: the tool hanging, lit under the pointer, or its empty frame.
    void DrawWallPlace() const;
    // The count beside the wall place, without a leading zero; nothing for 0.
    void DrawCount() const;
    void LoadSizes();

    // Where a pointer picks the tool off the wall: the middle of its first hot rectangle.
    TPoint GrabPoint() const;
    bool Hover() const { return hover_; }
    bool Waiting() const { return waiting_; }

protected:
    TWallTool(TOmegaImageList& images, int wallIndex, std::span<const THotRect> hotRects);

    bool inHotRects(int x, int y) const;
    // On the wall, or neither carried nor flying home: the wall place shows.
    virtual bool hangsOnWall() const = 0;
    // Starts the flight home from where the tool is drawn now.
    void startHome(double fromX, double fromY, bool wait);
    // One update of the flight home (after the wait); true on arrival.
    bool advanceHome();
    void drawWithShadow(std::string_view imageName, int frame, int x, int y) const;

    TOmegaImageList& images_;
    int count_ = 3;
    bool hover_ = false;
    bool waiting_ = false;
    int waitTime_ = 0;
    TFlight home_;

private:
    int wallIndex_;   // 0 key, 1 broom, 2 aerosol: the column of its frames on the wall
    std::span<const THotRect> hotRects_;
};
