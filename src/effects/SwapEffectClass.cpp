/*
 * Runs any number of tile swaps at once, each in a slot of a table that starts with 20 slots and
 * grows when all are busy. StartSwap fills a slot with the pair ordered along its axis.
 * ProcessFrame, called once per frame, moves each active slot by its step in pixels and draws both
 * tiles. On arrival a slot either ends or, with no match, turns round once for the slide back.
 */
#include "SwapEffectClass.h"

#include "board/GameBoardClass.h"
#include "engine/ImageTable.h"
#include "engine/OmegaImageList.h"

#include <utility>

namespace {

constexpr int kSlotCount = 20;
constexpr float kLift = 1.15f;   // the swapped pair is drawn a little larger, lifted off the board

}  // namespace

TSwapEffect::TSwapEffect(TOmegaImageList& images)
    : images_(images), slots_(kSlotCount)
{
    wormBiting_.SetSeq("AAAABBBBCCCCDDDD");
    wormBiting_.Looped = true;
}

int TSwapEffect::ActiveCount() const
{
    int active = 0;
    for (const TSlot& slot : slots_) active += slot.Active ? 1 : 0;
    return active;
}

int TSwapEffect::takeSlot()
{
    // A running swap holds two tiles the board will not draw: its slot is never taken over,
    // and when every slot is busy the table grows instead.
    const int count = static_cast<int>(slots_.size());
    for (int i = 1; i <= count; ++i) {
        // The search goes round from the slot after the last one taken. cursor_ starts at -1, so
        // the first swap gets slot 0; from cursor 19 of 20 the search begins at 0.
        const int slot = (cursor_ + i) % count;
        if (!slots_[static_cast<std::size_t>(slot)].Active) {
            cursor_ = slot;
            return slot;
        }
    }
    // Growing may move the table, so no caller may hold a slot reference across this call.
    slots_.emplace_back();
    cursor_ = count;
    return cursor_;
}

void TSwapEffect::StartSwap(const TSwappedObjectsData& data, bool matchOccurs)
{
    TSlot& slot = slots_[static_cast<std::size_t>(takeSlot())];
    slot = TSlot{};
    slot.MatchOccurs = matchOccurs;
    // Only a matching swap whose first tile is a fruit moves at the quick step.
    slot.Step = data.Kind1 == okFruit && matchOccurs ? QuickPosShiftStep : NormalPosShiftStep;
    slot.SwapObjKind = data.Kind1;
    slot.Axis = data.Object1Pos.Y == data.Object2Pos.Y ? 0 : 1;
    TTileLook first{data.Kind1, data.Special1, data.Key1, data.Bomb1, data.Worm1};
    TTileLook second{data.Kind2, data.Special2, data.Key2, data.Bomb2, data.Worm2};
    // PosA is always the smaller coordinate along the axis. Swapping (5,3) with (4,3) is
    // horizontal and the first tile is the larger, so PosA is (4,3) and LookA is the second tile's
    // look.
    const bool firstIsLarger =
        slot.Axis == 0 ? data.Object1Pos.X > data.Object2Pos.X : data.Object1Pos.Y > data.Object2Pos.Y;
    slot.PosA = firstIsLarger ? data.Object2Pos : data.Object1Pos;
    slot.PosB = firstIsLarger ? data.Object1Pos : data.Object2Pos;
    slot.LookA = firstIsLarger ? second : first;
    slot.LookB = firstIsLarger ? first : second;
    slot.Active = true;
    PlaySound(data.Kind1 == okLocker ? Sfx("LockerSwap") : Sfx("FruitSwap"));
}

void TSwapEffect::ClearAll()
{
    for (TSlot& slot : slots_) slot.Active = false;
}

void TSwapEffect::ProcessFrame()
{
    if (!Visible) return;
    // One worm animation is shared by every slot and stepped once per frame, even with no swap
    // running.
    wormBiting_.Step();
    // A completion handler may start a new swap, which may grow the table: index, never hold.
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        if (!slots_[i].Active) continue;
        advance(static_cast<int>(i));
    }
}

void TSwapEffect::advance(int index)
{
    TSlot& slot = slots_[static_cast<std::size_t>(index)];
    slot.Shift += slot.Step;
    if (slot.Shift <= kTilePixels) {
        drawSlot(slot);
        return;
    }
    // Shift may pass kTilePixels by up to one step. It is clamped so the last drawn position lies
    // exactly on the neighbour's tile.
    slot.Shift = kTilePixels;
    if (!slot.MatchOccurs && slot.Phase == 0) {
        // The tiles slide back from where they now stand.
        slot.Phase = 1;
        slot.Step = SwapBackPosShiftStep;
        // With the looks exchanged and Shift back at 0, each tile is drawn where it has just
        // arrived, so the return starts without a jump.
        std::swap(slot.LookA, slot.LookB);
        slot.Shift = 0;
        drawSlot(slot);
        return;
    }
    // The last position is drawn once more so the pair never blinks out before the board
    // draws it again next frame.
    drawSlot(slot);
    // The copy keeps the data for the report, since the handler may start a swap that reuses this
    // now free slot or grows the table.
    const TSlot done = slot;
    slot.Active = false;
    if (done.MatchOccurs) {
        if (OnEffectComplete) OnEffectComplete(*this, done.SwapObjKind, done.PosA, done.PosB);
    } else {
        if (OnSwapBackComplete) OnSwapBackComplete(*this, done.SwapObjKind, done.PosA, done.PosB);
    }
}

void TSwapEffect::drawSlot(const TSlot& slot)
{
    const int dx = slot.Axis == 0 ? slot.Shift : 0;
    const int dy = slot.Axis == 0 ? 0 : slot.Shift;
    const TPoint a = TilePixel(slot.PosA, BoardLeft, BoardTop);
    const TPoint b = TilePixel(slot.PosB, BoardLeft, BoardTop);
    drawTile(slot.LookA, a.X + dx, a.Y + dy, true, slot);
    drawTile(slot.LookB, b.X - dx, b.Y - dy, false, slot);
}

void TSwapEffect::drawTile(const TTileLook& look, int x, int y, bool atPosA, const TSlot& slot)
{
    std::string_view imageName = Img("FruitsOutside");
    int frame = look.Key - 1;
    int extraX = 0, extraY = 0;
    const bool fruitColour = look.Kind == okFruit && look.Key >= 1 && look.Key <= 6;
    if (look.Kind == okLocker) {
        imageName = Img("Lockers");
        extraX = -6;
        extraY = -2;
    } else if (look.Key == kFlower) {
        // An open flower or tool may be swapped before the next check collects it.
        imageName = Img("FlowersInside");
        frame = NewFlowerIndex - 1;
    } else if (look.Key >= kMagicKey && look.Key <= kAerosol) {
        imageName = Img("SmallToolIcons");
        frame = look.Key - kMagicKey;
    } else if (look.Worm == 2) {
        imageName = Img("SwapEatenFruits");
    }
    TImageListItem* image = images_.Find(imageName);
    if (!image) return;
    if (frame < 0) frame = 0;
    const auto drawLifted = [](TImageListItem& item, int px, int py, int red, int green, int blue, int alpha,
                               int pattern) {
        item.DrawColor(px, py, 0, 0.5f, 0.5f, kLift, kLift, red, green, blue, alpha, pattern, 0);
    };
    // The drawing order is a dark, translucent shadow offset by (2,5), then the flash behind
    // colour fruits 1..6 of a matching swap, then the tile, then bomb, worm or special mark.
    drawLifted(*image, x + 2 + extraX, y + 5 + extraY, 0, 0, 0, 80, frame);
    if (fruitColour && look.Worm != 2 && slot.MatchOccurs) {
        const bool horizontal = slot.Axis == 0;
        if (TImageListItem* flash = images_.Find(horizontal ? Img("FruitsFlashHorz") : Img("FruitsFlashVert"))) {
            // The flash image is shifted 26 pixels back along the axis for the tile moving from
            // PosA.
            const int fx = atPosA && horizontal ? x - 26 : x;
            const int fy = atPosA && !horizontal ? y - 26 : y;
            drawLifted(*flash, fx, fy, 255, 255, 255, 255, frame);
        }
    }
    drawLifted(*image, x + extraX, y + extraY, 255, 255, 255, 255, frame);

    if (look.Kind == okFruit && look.Bomb == 1)
        if (TImageListItem* bomb = images_.Find(Img("FruitBomb")))
            drawLifted(*bomb, x + 3, y + 7, 255, 255, 255, 255, PulseFrameOf(Pulse));
    if (look.Kind == okFruit && look.Worm == 1)
        if (TImageListItem* worm = images_.Find(Img("WormBiting")))
            drawLifted(*worm, x + BitingWormPosAdjustX, y + BitingWormPosAdjustY, 255, 255, 255, 255,
                       wormBiting_.Current());
    if (look.Kind == okLocker && look.Special)
        if (TImageListItem* mark = images_.Find(Img("SpecialLockerMark")))
            drawLifted(*mark, x, y, 255, 255, 255, 255, 0);
}
