// An invisible point that moves between a shown and a hidden place, each axis at its own
// pace; the controller draws its panels and their buttons at it.
#pragma once

#include "GameMenuWindowClass.h"

#include <functional>

class TPanelMover {
public:
    enum class TPhase { Hidden, Showing, Shown, Hiding };

    int Left = 0;        // the shown place
    int Top = 0;
    int HideLeft = 0;    // the hidden place
    int HideTop = 0;
    int HorzStep = 0;    // pixels per frame on each axis
    int VertStep = 0;

    std::function<void(TPanelMover& sender, TWindowPos pos)> OnPosUpdate;   // every update
    std::function<void(TPanelMover& sender)> OnShowingCompleted;

    void Show();
    void Hide();
    void Reset();
    void Update();

    TWindowPos Position() const { return pos_; }
    TPhase Phase() const { return phase_; }

private:
    TPhase phase_ = TPhase::Hidden;
    TWindowPos pos_;
};
