// The panel that announces a level's objective: it rises from below the screen, pops its
// emblem, title and description one after another, stays a few seconds and leaves over
// the top. Play time starts when it has gone.
#pragma once

#include "SpritePopperClass.h"
#include "board/GeneralDataClass.h"

#include <array>
#include <functional>

class TOmegaImageList;

class TObjectiveInfo {
public:
    explicit TObjectiveInfo(TOmegaImageList& images);

    bool Visible = true;
    int ShowingTime = 3000;   // ms
    int OrigMoveStep = 10;
    int ShadowHeight = 0;     // replaced by the height of "ObjInfoShadow" once loaded
    std::function<void(TObjectiveInfo& sender)> OnShowing;
    std::function<void(TObjectiveInfo& sender)> OnStartHiding;
    std::function<void(TObjectiveInfo& sender)> OnHidingComplete;

    void Reset();
    void Start(TGameObjective objective);
    // A click while it shows ends its showing time at once; while it still rises, nothing.
    void Skip();
    void Update();
    void Draw() const;
    void Frame()
    {
        Update();
        Draw();
    }
    void LoadSizes();

    enum class TPhase { Idle, Entering, Showing, Leaving };
    TPhase Phase() const { return phase_; }
    double Y() const { return y_; }
    double Alpha() const { return alpha_; }
    int ShownTime() const { return shownTime_; }
    const TSpritePopper& Popper(int part) const { return poppers_[static_cast<std::size_t>(part)]; }
    bool IsIdle() const { return phase_ == TPhase::Idle; }

private:
    TOmegaImageList& images_;
    std::array<TSpritePopper, 3> poppers_;   // emblem, title, description
    TPhase phase_ = TPhase::Idle;
    TGameObjective objective_ = goTargetFruits;
    double x_ = 192;
    double y_ = 600;
    double moveStep_ = 10;
    double alpha_ = 0;
    double shadowSize_ = 0;
    int shownTime_ = 0;
};
