/*
 * Keeps one countdown counter per slot: six fruit colours, then spiders. Only slots with a
 * positive target are laid out, as a centred strip of panel pieces. SetTargets fills the counters.
 * Collect and CollectSpider count one slot down and start its pulse, and OnComplete fires the
 * first time every counter is at zero. Update slides the strip, queues reminder pulses for slots
 * left idle, places the counters and advances the pulses. Draw paints the pieces, icons, marks,
 * counters and pulsing fruits in that order.
 */
#include "FruitGatherClass.h"

#include "engine/SharedGameTypes.h"
#include "engine/ImageTable.h"
#include "engine/OmegaImageList.h"

#include <algorithm>

namespace {

// Where a slot's parts sit relative to its anchor.
constexpr int kIconX = 21, kIconY = 13;
constexpr int kLeftMarkX = 77, kLeftMarkY = 23;
constexpr int kDoneMarkX = 56, kDoneMarkY = 23;
constexpr int kCounterX = 55, kCounterY = 24;
constexpr int kPulseX = 11, kPulseY = 6;

}  // namespace

TFruitGather::TFruitGather(TOmegaImageList& images)
    : images_(images)
{
    for (TSlot& slot : slots_) {
        slot.Counter = std::make_unique<TJackpotScore>(images);
        TJackpotScore& counter = *slot.Counter;
        counter.DigitImg = Img("FruitGatherNumber");
        counter.DigitBlurImg = Img("FruitGatherNumberBlur");
        counter.ShowLeadingZeros = false;
        counter.AutoCentered = true;
        counter.Increment = 1;
        counter.Digits = 2;
    }
    Reset();
}

void TFruitGather::SetTargets(int bananas, int strawberries, int apples, int grapes, int oranges, int plums,
                              int spiders)
{
    // The order gives slot numbers 1..7: the six colours, then spiders.
    targets_ = {bananas, strawberries, apples, grapes, oranges, plums, spiders};
    recomputeUsedSlots();
    setCountersNow();
}

void TFruitGather::recomputeUsedSlots()
{
    usedCount_ = 0;
    for (std::size_t i = 0; i < SlotCount; ++i) {
        used_[i] = targets_[i] > 0;
        usedCount_ += used_[i] ? 1 : 0;
    }
    // With the defaults and two used slots, the width is 248, so the panel starts at 445 - 124 =
    // 321.
    panelLeft_ = CenterPos - PanelWidth() / 2;
}

int TFruitGather::PanelWidth() const
{
    if (usedCount_ == 0) return 0;
    if (usedCount_ == 1) return LeftSlotWidth;
    return 2 * LeftSlotWidth + (usedCount_ - 2) * MiddleSlotWidth;
}

void TFruitGather::setCountersNow()
{
    for (std::size_t i = 0; i < SlotCount; ++i) slots_[i].Counter->SetNow(targets_[i]);
}

void TFruitGather::Reset()
{
    for (TSlot& slot : slots_) {
        // Zeroing here is followed by setCountersNow, so after Reset the counters show the targets
        // again.
        slot.Counter->SetNow(0);
        slot.IdleTime = 0;
        slot.PendingNotifications = 0;
        slot.PulseActive = false;
        slot.PulseGrowing = false;
        slot.PulseSize = MinPulsingSize;
        slot.HoldTime = 0;
    }
    setCountersNow();
    completed_ = false;
    motion_ = TMotion::Still;
    recomputeUsedSlots();
}

void TFruitGather::Show()
{
    recomputeUsedSlots();
    y_ = HidingPosY;
    motion_ = TMotion::SlidingDown;
}

void TFruitGather::Hide()
{
    motion_ = TMotion::SlidingUp;
}

void TFruitGather::collectSlot(int slot)
{
    // A slot outside 1..SlotCount changes nothing but still reaches the completion check below.
    if (slot >= 1 && slot <= SlotCount) {
        TSlot& s = slots_[static_cast<std::size_t>(slot - 1)];
        s.IdleTime = 0;
        // A slot already at zero is never counted below zero, and its pulse is not restarted.
        if (s.Counter->Value() > 0) {
            s.Counter->PlaySound = PlaySound;
            s.Counter->AddCounted(-1, 0);
            // The ting plays only on the collect that empties the slot.
            if (s.Counter->Value() == 0) PlaySound(Sfx("FruitSlotTing"));
            // The player has just collected here, so any queued reminder pulses are dropped.
            s.PendingNotifications = 0;
            startPulse(s);
        }
    }
    // Every collect checks, whether or not the slot still needed anything: a gather whose
    // targets are all 0 completes on the first one.
    const bool allDone =
        std::all_of(slots_.begin(), slots_.end(), [](const TSlot& s) { return s.Counter->Value() <= 0; });
    // completed_ makes OnComplete fire once; only Reset clears it. Unused slots have a target of
    // 0, so they never hold completion back.
    if (allDone && !completed_) {
        completed_ = true;
        if (OnComplete) OnComplete(*this);
    }
}

void TFruitGather::startPulse(TSlot& slot)
{
    // The size goes on from where a running pulse has it.
    slot.PulseActive = true;
    slot.PulseGrowing = true;
    slot.HoldTime = 0;
}

void TFruitGather::advancePulse(TSlot& slot)
{
    if (!slot.PulseActive) return;
    // With the defaults, the size grows 30, 39, 48 (clamped to 45), then holds at 45 while
    // HoldTime gains FrameTime each update until it reaches BlownTime. It then shrinks by 6 per
    // update to 30, where the pulse ends.
    if (slot.PulseGrowing) {
        slot.PulseSize += PulsingStepUp;
        if (slot.PulseSize >= MaxPulsingSize) {
            slot.PulseSize = MaxPulsingSize;
            slot.HoldTime += FrameTime;
            if (slot.HoldTime >= BlownTime) slot.PulseGrowing = false;
        }
    } else {
        slot.PulseSize -= PulsingStepDown;
        if (slot.PulseSize <= MinPulsingSize) {
            slot.PulseSize = MinPulsingSize;
            slot.PulseActive = false;
        }
    }
}

int TFruitGather::pieces(std::array<TPiece, SlotCount>& out) const
{
    int k = 0;
    int offset = 0;
    for (int slot = 1; slot <= SlotCount; ++slot) {
        if (!used_[static_cast<std::size_t>(slot - 1)]) continue;
        const bool first = k == 0;
        const bool last = k == usedCount_ - 1;
        // A single used slot takes frame 3; otherwise the first piece is frame 0, the last frame 2
        // and the inner ones frame 1.
        const int frame = usedCount_ == 1 ? 3 : first ? 0 : last ? 2 : 1;
        out[static_cast<std::size_t>(k)] = TPiece{slot, panelLeft_ + offset, frame};
        // With three used slots and the defaults, the pieces sit at panelLeft_, +124 and +245.
        offset += first ? LeftSlotWidth : MiddleSlotWidth;
        ++k;
    }
    return k;
}

void TFruitGather::Update()
{
    if (!Visible) return;
    if (motion_ == TMotion::SlidingDown) {
        y_ = std::min(y_ + MoveStep, Top);
        if (y_ == Top) motion_ = TMotion::Still;
    } else if (motion_ == TMotion::SlidingUp) {
        y_ = std::max(y_ - MoveStep, HidingPosY);
        if (y_ == HidingPosY) motion_ = TMotion::Still;
    }
    std::array<TPiece, SlotCount> parts;
    const int count = pieces(parts);
    for (int k = 0; k < count; ++k) {
        const TPiece& piece = parts[static_cast<std::size_t>(k)];
        TSlot& slot = slots_[static_cast<std::size_t>(piece.Slot - 1)];
        // Queued reminders play one after another: each starts only once the previous pulse has
        // ended, so a slot gets SlotNotifyCount pulses in a row.
        if (slot.PendingNotifications > 0) {
            if (!slot.PulseActive) {
                startPulse(slot);
                --slot.PendingNotifications;
            }
        } else {
            // Idle time builds only while no reminder is queued, and a collect resets it.
            slot.IdleTime += FrameTime;
            if (slot.IdleTime >= IdleSlotNotifyTime) {
                slot.IdleTime = 0;
                // A slot that has already reached zero never gets reminders.
                if (slot.Counter->Value() > 0) slot.PendingNotifications = SlotNotifyCount;
            }
        }
        // Middle and last pieces draw their parts 3 pixels further left than the piece edge.
        const int anchor = piece.Frame == 1 || piece.Frame == 2 ? piece.X - 3 : piece.X;
        TJackpotScore& counter = *slot.Counter;
        counter.Left = anchor + kCounterX;
        counter.Top = y_ + kCounterY;
        // A counter is updated only while it still shows more than zero.
        if (counter.Displayed() > 0) counter.Update();
        advancePulse(slot);
    }
}

void TFruitGather::Draw() const
{
    if (!Visible) return;
    std::array<TPiece, SlotCount> parts;
    const int count = pieces(parts);
    TImageListItem* panel = images_.Find(Img("FruitPanel"));
    TImageListItem* icons = images_.Find(Img("FruitGather"));
    TImageListItem* marks = images_.Find(Img("FruitGatherLeftDone"));
    TImageListItem* pulsing = images_.Find(Img("PulsingFruits"));
    if (panel)
        for (int k = 0; k < count; ++k) panel->Draw(parts[k].X, y_, parts[k].Frame);
    for (int k = 0; k < count; ++k) {
        const TPiece& piece = parts[static_cast<std::size_t>(k)];
        const TSlot& slot = slots_[static_cast<std::size_t>(piece.Slot - 1)];
        const int ax = piece.Frame == 1 || piece.Frame == 2 ? piece.X - 3 : piece.X;
        const int ay = y_;
        // An open slot draws its icon fully opaque with mark frame 0. A finished slot draws a
        // faded icon (alpha 80) and the faded mark frame 1 at another offset.
        const bool open = slot.Counter->Displayed() > 0;
        // While the slot pulses, the pulsing fruit is drawn in place of its icon.
        if (!slot.PulseActive && icons)
            icons->DrawColor(ax + kIconX, ay + kIconY, 0, 0, 0, 1, 1, 255, 255, 255, open ? 255 : 80, piece.Slot - 1, 0);
        if (marks) {
            if (open)
                marks->DrawColor(ax + kLeftMarkX, ay + kLeftMarkY, 0, 0, 0, 1, 1, 255, 255, 255, 255, 0, 0);
            else
                marks->DrawColor(ax + kDoneMarkX, ay + kDoneMarkY, 0, 0, 0, 1, 1, 255, 255, 255, 130, 1, 0);
        }
        if (open) slot.Counter->Draw();
        if (slot.PulseActive && pulsing) {
            // The scale is the pulse size over the original tile size, e.g. 45/50 = 0.9 at the
            // peak; the max with 1 keeps the divisor nonzero.
            const float scaleX = static_cast<float>(slot.PulseSize / std::max(OrigPulsingFruitHeight, 1));
            const float scaleY = static_cast<float>(slot.PulseSize / std::max(OrigPulsingFruitWidth, 1));
            images_.DrawSmooth(Img("PulsingFruits"), ax + kPulseX, ay + kPulseY, 0, 0.5f, 0.5f, scaleX, scaleY, 255, 255,
                               255, 255, piece.Slot - 1);
        }
    }
}

void TFruitGather::LoadSizes()
{
    const TTileSize pulsing = images_.TileSize(Img("PulsingFruits"));
    // A zero width means the image has no size yet, so the defaults stay.
    if (pulsing.Width > 0) {
        OrigPulsingFruitWidth = pulsing.Width;
        OrigPulsingFruitHeight = pulsing.Height;
    }
    for (TSlot& slot : slots_) slot.Counter->LoadSizes();
}

bool TFruitGather::IsIdle() const
{
    // Idle means not sliding, with no slot pulsing and every counter already showing its value.
    if (motion_ != TMotion::Still) return false;
    return std::none_of(slots_.begin(), slots_.end(),
                        [](const TSlot& s) { return s.PulseActive || s.Counter->Displayed() != s.Counter->Value(); });
}
