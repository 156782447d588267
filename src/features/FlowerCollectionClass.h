// The row of flower roots of a find-flowers level: each flower found is planted in its root,
// and the row is full when every flower the level hides has been found.
#pragma once

#include "board/GeneralDataClass.h"

#include <array>
#include <functional>

class TOmegaImageList;

class TFlowerCollection {
public:
    static constexpr int FlowerKinds = kFlowerKinds;

    explicit TFlowerCollection(TOmegaImageList& images);

    int CenterPos = 445;
    int Top = 0;
    bool Visible = true;
    int FlowerSlots = 3;   // 1..6 where it is used
    int LeftSlotWidth = 77;
    int MiddleSlotWidth = 71;
    int MoveStep = 1;
    int HidingPosY = -100;
    std::function<void(TFlowerCollection& sender)> OnFull;

    void Reset();
    void Show();
    void Hide();
    // Flower 1..6; anything else is ignored.
    void AddFlower(int index);
    bool IsFull() const;
    // Where flower 1..6 is planted; (0, 0) for any other index.
    TPoint RootPosition(int index) const;
    TFlowerIdxSet UnobtainedFlowers() const;
    void Update();
    void Draw() const;
    void Frame()
    {
        Update();
        Draw();
    }

    bool Obtained(int index) const { return index >= 1 && index <= FlowerKinds && obtained_[index - 1]; }
    int PanelLeft() const { return panelLeft(); }
    int Y() const { return y_; }
    bool IsIdle() const { return motion_ != TMotion::SlidingDown && motion_ != TMotion::SlidingUp; }

private:
    enum class TMotion { NotShown, Still, SlidingDown, SlidingUp };
    int slots() const;
    int panelLeft() const;

    TOmegaImageList& images_;
    std::array<bool, FlowerKinds> obtained_{};
    int y_ = 0;
    TMotion motion_ = TMotion::NotShown;
};
