// The slot panel of collect and spider-hunt levels: one slot per fruit colour (and one for
// spiders) that still has a target, each counting down what is left to collect. A slot that
// has waited long for its fruit pulses to remind the player.
#pragma once

#include "JackpotScoreClass.h"
#include "audio/PlaySound.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

class TOmegaImageList;

class TFruitGather {
public:
    static constexpr int SlotCount = 7;   // bananas .. plums, then spiders
    static constexpr int SpiderSlot = 7;

    explicit TFruitGather(TOmegaImageList& images);

    int CenterPos = 445;
    int Top = 0;
    bool Visible = true;
    int IdleSlotNotifyTime = 45000;
    std::uint8_t SlotNotifyCount = 3;
    int OrigPulsingFruitWidth = 50;    // replaced by the tile size of "PulsingFruits" once loaded
    int OrigPulsingFruitHeight = 50;
    int LeftSlotWidth = 124;
    int MiddleSlotWidth = 121;
    int MoveStep = 1;
    int HidingPosY = -80;
    int MinPulsingSize = 30;
    int MaxPulsingSize = 45;
    double PulsingStepDown = 6.0;
    double PulsingStepUp = 9.0;
    int BlownTime = 450;
    TPlaySound PlaySound;
    std::function<void(TFruitGather& sender)> OnComplete;

    // Targets of slots 1..7; setting one recomputes the used slots and sets the counters at once.
    void SetTargets(int bananas, int strawberries, int apples, int grapes, int oranges, int plums, int spiders);
    int Target(int slot) const { return targets_[static_cast<std::size_t>(slot - 1)]; }

    void Reset();
    void Show();
    void Hide();
    // Fruit colour index 0..5; anything else changes no slot but still checks completion.
    void Collect(int colourIdx) { collectSlot(colourIdx + 1); }
    void CollectSpider() { collectSlot(SpiderSlot); }
    void Update();
    void Draw() const;
    void Frame()
    {
        Update();
        Draw();
    }
    void LoadSizes();

    int UsedSlotCount() const { return usedCount_; }
    bool SlotUsed(int slot) const { return used_[static_cast<std::size_t>(slot - 1)]; }
    // The number still to collect in a slot, and what its counter shows.
    int Left(int slot) const { return counter(slot).Value(); }
    int Shown(int slot) const { return counter(slot).Displayed(); }
    bool Pulsing(int slot) const { return slots_[static_cast<std::size_t>(slot - 1)].PulseActive; }
    double PulseSize(int slot) const { return slots_[static_cast<std::size_t>(slot - 1)].PulseSize; }
    int PanelLeft() const { return panelLeft_; }
    int PanelWidth() const;
    bool Completed() const { return completed_; }
    int Y() const { return y_; }
    bool IsIdle() const;

private:
    struct TSlot {
        std::unique_ptr<TJackpotScore> Counter;
        int IdleTime = 0;
        int PendingNotifications = 0;
        bool PulseActive = false;
        bool PulseGrowing = false;
        double PulseSize = 30;
        int HoldTime = 0;
    };
    enum class TMotion { Still, SlidingDown, SlidingUp };

    const TJackpotScore& counter(int slot) const { return *slots_[static_cast<std::size_t>(slot - 1)].Counter; }
    void collectSlot(int slot);
    void recomputeUsedSlots();
    void setCountersNow();
    void startPulse(TSlot& slot);
    void advancePulse(TSlot& slot);
    // Left edge of each used slot's panel piece, in slot order, and its frame of "FruitPanel".
    struct TPiece {
        int Slot;
        int X;
        int Frame;
    };
    int pieces(std::array<TPiece, SlotCount>& out) const;

    TOmegaImageList& images_;
    std::array<int, SlotCount> targets_{1, 1, 0, 0, 0, 0, 0};
    std::array<TSlot, SlotCount> slots_;
    std::array<bool, SlotCount> used_{};
    int usedCount_ = 0;
    int panelLeft_ = 0;
    int y_ = -80;
    TMotion motion_ = TMotion::Still;
    bool completed_ = false;
};
