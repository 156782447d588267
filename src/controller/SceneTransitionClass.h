// The iris between scenes: darkness closes over the old scene, the scene switches while the
// screen is dark, and the iris opens on the new one while the darkness fades.
#pragma once

#include "GameSceneClass.h"

#include <functional>

class TOmegaImageList;

class TSceneTransition {
public:
    explicit TSceneTransition(TOmegaImageList& images);

    int BaseAlphaStep = 10;
    float MaxSizeRatioAdd = 26.0f;
    float AngleAdd = 3.0f;

    std::function<void(TSceneTransition& sender, TGameSceneValues oldScene, TGameSceneValues newScene)>
        OnStartToSwitch;
    std::function<void(TSceneTransition& sender, TGameSceneValues newScene)> OnSceneSwitch;

    // Closes from the present size and darkness, so a start while opening closes again.
    void Start(TGameSceneValues oldScene, TGameSceneValues newScene);
    void Update();   // advances and draws, once per frame, over every scene
    // Input is ignored while the iris closes and until it has opened far enough to see.
    bool IsCovering() const;
    void Cancel() { active_ = false; }

    bool Active() const { return active_; }
    bool Opening() const { return opening_; }
    int Alpha() const { return alpha_; }
    float CurSizeRatioAdd() const { return curSizeRatioAdd_; }

private:
    TOmegaImageList& images_;
    bool active_ = false;
    bool opening_ = false;
    int alpha_ = 0;
    float curSizeRatioAdd_ = 26.0f;
    float angle_ = 0;
    TGameSceneValues targetScene_ = gsSplash;
};
