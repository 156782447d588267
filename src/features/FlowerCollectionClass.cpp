/*
 * Lays out and slides a panel of flower roots. The slot count is FlowerSlots clamped to
 * 1..FlowerKinds, and the panel is centred on CenterPos. Show and Hide start a slide that Update
 * moves by MoveStep each frame until it reaches Top or HidingPosY. AddFlower marks a flower as
 * obtained and calls OnFull when every flower within the slot count is obtained. Draw lays the
 * root pieces left to right, then the obtained flowers at fixed offsets from the panel's left.
 */
#include "FlowerCollectionClass.h"

#include "engine/ImageTable.h"
#include "engine/OmegaImageList.h"

#include <algorithm>

namespace {

// Where each flower stands relative to the panel's left and its top.
constexpr TPoint kRootOffsets[TFlowerCollection::FlowerKinds] = {{-6, -6},  {76, -4},  {145, -5},
                                                                 {216, -4}, {287, -4}, {358, 0}};

}  // namespace

TFlowerCollection::TFlowerCollection(TOmegaImageList& images)
    : images_(images)
{
    Reset();
}

int TFlowerCollection::slots() const
{
    return std::clamp(FlowerSlots, 1, FlowerKinds);
}

int TFlowerCollection::panelLeft() const
{
    // The end pieces are LeftSlotWidth wide and the inner ones MiddleSlotWidth. With the defaults,
    // 3 slots make 77+77+71 = 225 pixels, so the panel starts at 445 - 112 = 333.
    const int width = slots() == 1 ? LeftSlotWidth : 2 * LeftSlotWidth + (slots() - 2) * MiddleSlotWidth;
    return CenterPos - width / 2;
}

void TFlowerCollection::Reset()
{
    motion_ = TMotion::NotShown;
    obtained_.fill(false);
    y_ = Top;
}

void TFlowerCollection::Show()
{
    // Show always restarts from the hidden position, even if the panel is already down.
    y_ = HidingPosY;
    motion_ = TMotion::SlidingDown;
}

void TFlowerCollection::Hide()
{
    // A panel that was never shown stays NotShown, so Draw keeps skipping it.
    if (motion_ != TMotion::NotShown) motion_ = TMotion::SlidingUp;
}

void TFlowerCollection::AddFlower(int index)
{
    if (index < 1 || index > FlowerKinds) return;
    obtained_[static_cast<std::size_t>(index - 1)] = true;
    // OnFull fires on every call made while full, including a repeat of a flower already obtained.
    if (IsFull() && OnFull) OnFull(*this);
}

bool TFlowerCollection::IsFull() const
{
    // Only the first slots() flowers count, so flowers beyond the slot count never block or
    // complete the row.
    for (int index = 1; index <= slots(); ++index)
        if (!obtained_[static_cast<std::size_t>(index - 1)]) return false;
    return true;
}

TPoint TFlowerCollection::RootPosition(int index) const
{
    if (index < 1 || index > FlowerKinds) return TPoint{};
    const TPoint offset = kRootOffsets[index - 1];
    return TPoint{panelLeft() + offset.X, Top + offset.Y};
}

TFlowerIdxSet TFlowerCollection::UnobtainedFlowers() const
{
    TFlowerIdxSet set;
    for (int index = 1; index <= slots(); ++index)
        if (!obtained_[static_cast<std::size_t>(index - 1)]) set.Include(index);
    return set;
}

void TFlowerCollection::Update()
{
    if (!Visible) return;
    if (motion_ == TMotion::SlidingDown) {
        y_ = std::min(y_ + MoveStep, Top);
        if (y_ == Top) motion_ = TMotion::Still;
    } else if (motion_ == TMotion::SlidingUp) {
        y_ = std::max(y_ - MoveStep, HidingPosY);
        if (y_ == HidingPosY) motion_ = TMotion::Still;
    }
}

void TFlowerCollection::Draw() const
{
    if (!Visible || motion_ == TMotion::NotShown) return;
    const int x = panelLeft();
    if (TImageListItem* roots = images_.Find(Img("FlowerRoot"))) {
        int offset = 0;
        for (int slot = 1; slot <= slots(); ++slot) {
            // The first slot takes frame 0, the last frame 2 and the others frame 1. A single slot
            // is both, and the first test wins.
            const int frame = slot == 1 ? 0 : slot == slots() ? 2 : 1;
            roots->Draw(x + offset, y_, frame);
            offset += slot == 1 ? LeftSlotWidth : MiddleSlotWidth;
        }
    }
    if (TImageListItem* flowers = images_.Find(Img("FlowersRooted")))
        for (int index = 1; index <= FlowerKinds; ++index)
            if (obtained_[static_cast<std::size_t>(index - 1)])
                flowers->Draw(x + kRootOffsets[index - 1].X, y_ + kRootOffsets[index - 1].Y, index - 1);
}
