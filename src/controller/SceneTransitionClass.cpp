/*
 * Runs the iris on two flags, active and opening: Start begins closing, Update shrinks the sprites
 * while darkening, fires OnSceneSwitch at full closure, then grows them back before fading them
 * out.
 */
#include "SceneTransitionClass.h"

#include "engine/ImageTable.h"
#include "engine/OmegaImageList.h"

#include <algorithm>

TSceneTransition::TSceneTransition(TOmegaImageList& images) : images_(images) {}

void TSceneTransition::Start(TGameSceneValues oldScene, TGameSceneValues newScene)
{
    targetScene_ = newScene;
    opening_ = false;
    active_ = true;
    if (OnStartToSwitch) OnStartToSwitch(*this, oldScene, newScene);
}

bool TSceneTransition::IsCovering() const
{
    // With the default 26 the limit is 16.9, so input returns once the opening iris passes that
    // size.
    return active_ && (!opening_ || curSizeRatioAdd_ < 0.65f * MaxSizeRatioAdd);
}

void TSceneTransition::Update()
{
    if (!active_) return;
    // With the defaults the step is 26 / 255 * 10, about 1.02: closing from 26 takes about 20
    // frames, opening about 26, and the fade after it 13.
    const float step = MaxSizeRatioAdd / 255.0f * static_cast<float>(BaseAlphaStep);
    if (!opening_) {
        alpha_ = std::min(255, alpha_ + 4 * BaseAlphaStep);
        curSizeRatioAdd_ -= step + 0.3f;
        if (curSizeRatioAdd_ <= 0) {
            curSizeRatioAdd_ = 0;
            opening_ = true;
            alpha_ = 255;
            // The handler changes the scene; the new one draws from the next frame on.
            if (OnSceneSwitch) OnSceneSwitch(*this, targetScene_);
        }
    } else {
        curSizeRatioAdd_ = std::min(MaxSizeRatioAdd, curSizeRatioAdd_ + step);
        if (curSizeRatioAdd_ >= MaxSizeRatioAdd) {
            alpha_ -= 2 * BaseAlphaStep;
            if (alpha_ <= 0) {
                alpha_ = 0;
                active_ = false;
            }
        }
    }
    angle_ += AngleAdd;
    while (angle_ >= 360) angle_ -= 360;

    // The scale runs from 28 when fully open down to 2 when closed.
    const float scale = curSizeRatioAdd_ + 2;
    images_.DrawSmooth(Img("TransDark"), 145, 45, angle_, 0.5f, 0.5f, scale, scale, 255, 255, 255, alpha_, 0);
    images_.DrawSmooth(Img("TransSpin"), 315, 215, angle_, 0.5f, 0.5f, scale * 0.29f, scale * 0.29f, 255, 255, 255,
                       alpha_, 0);
}
