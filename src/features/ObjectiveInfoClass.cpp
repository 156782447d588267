/*
 * Runs the objective panel through Idle, Entering, Showing and Leaving. It rises with a growing
 * step to rest at y 131 while panel and shadow fade in, counts its showing time, then keeps rising
 * out over the top while fading. Three sprite poppers, tuned from largest to smallest in the
 * constructor, pop the emblem, title and description at staggered delays once the panel rests.
 * Their alpha is set from the panel's own after every update. Start always resets first, so a new
 * objective restarts the whole run.
 */
#include "ObjectiveInfoClass.h"

#include "engine/GameRounding.h"
#include "engine/ImageTable.h"
#include "engine/OmegaImageList.h"

#include <algorithm>

namespace {

constexpr double kPanelX = 192;
constexpr double kRestY = 131;
constexpr TPoint kLogoOffset{204, 26};
constexpr TPoint kTitleOffset{101, 121};
constexpr TPoint kDescOffset{102, 160};
// Until it has popped, each part shows only faintly.
constexpr double kUnpoppedAlpha[3] = {0.3, 0.2, 0.1};
constexpr int kPopDelays[3] = {30, 300, 570};

}  // namespace

TObjectiveInfo::TObjectiveInfo(TOmegaImageList& images)
    : images_(images)
{
    const float maxRatio[3] = {1.15f, 1.10f, 1.05f};
    const float upStep[3] = {0.05f, 0.035f, 0.018f};
    const float downStep[3] = {0.03f, 0.02f, 0.01f};
    for (std::size_t i = 0; i < poppers_.size(); ++i) {
        poppers_[i].MaxRatio = maxRatio[i];
        poppers_[i].UpStep = upStep[i];
        poppers_[i].DownStep = downStep[i];
    }
    // Start calls Reset again, so a ShadowHeight loaded later still sets how far below the panel
    // starts.
    Reset();
}

void TObjectiveInfo::Reset()
{
    phase_ = TPhase::Idle;
    for (TSpritePopper& popper : poppers_) popper.Reset();
    x_ = kPanelX;
    y_ = 600 + 2 * ShadowHeight;
    moveStep_ = OrigMoveStep;
    alpha_ = 0;
    shadowSize_ = 0;
    shownTime_ = 0;
}

void TObjectiveInfo::Start(TGameObjective objective)
{
    Reset();
    objective_ = objective;
    phase_ = TPhase::Entering;
    if (OnShowing) OnShowing(*this);
}

void TObjectiveInfo::Skip()
{
    if (phase_ == TPhase::Showing) shownTime_ = ShowingTime;
}

void TObjectiveInfo::Update()
{
    if (!Visible || phase_ == TPhase::Idle) return;
    for (TSpritePopper& popper : poppers_) popper.Update();
    switch (phase_) {
    case TPhase::Idle:
        break;
    case TPhase::Entering:
        alpha_ = std::min(alpha_ + 0.048, 1.0);
        shadowSize_ = std::min(shadowSize_ + 0.055, 1.0);
        moveStep_ += 6;
        // With defaults and no shadow the steps run 16, 22, 28 and so on, so the panel rests on
        // the 11th update. Alpha reaches 1 only on the 21st (21 × 0.048), which is when Showing
        // begins.
        y_ = std::max(y_ - moveStep_, kRestY);
        if (alpha_ >= 1 && shadowSize_ >= 1) phase_ = TPhase::Showing;
        // Every entering update that ends at rest pops the parts anew; the last one counts.
        if (y_ == kRestY)
            for (std::size_t i = 0; i < poppers_.size(); ++i) poppers_[i].PopAfter(kPopDelays[i]);
        break;
    case TPhase::Showing:
        shownTime_ += FrameTime;
        if (shownTime_ >= ShowingTime) {
            phase_ = TPhase::Leaving;
            moveStep_ = OrigMoveStep;
            if (OnStartHiding) OnStartHiding(*this);
        }
        break;
    case TPhase::Leaving:
        moveStep_ += 3;
        alpha_ = std::max(alpha_ - 0.12, 0.0);
        shadowSize_ = std::max(shadowSize_ - 0.04, 0.0);
        y_ -= moveStep_;
        // Done once the panel is above the top by its shadow's height.
        if (y_ <= -ShadowHeight) {
            phase_ = TPhase::Idle;
            if (OnHidingComplete) OnHidingComplete(*this);
        }
        break;
    }
    for (std::size_t i = 0; i < poppers_.size(); ++i) {
        // While leaving, every part fades with the panel; before that, an unpopped part is held to
        // at most 0.3, 0.2 or 0.1.
        if (phase_ == TPhase::Leaving)
            poppers_[i].SetAlpha(static_cast<float>(alpha_));
        else
            poppers_[i].SetAlpha(static_cast<float>(poppers_[i].Popped() ? alpha_ : std::min(alpha_, kUnpoppedAlpha[i])));
    }
}

void TObjectiveInfo::Draw() const
{
    if (!Visible || phase_ == TPhase::Idle) return;
    const int x = RoundHalfEven(x_);
    const int y = RoundHalfEven(y_);
    // The shadow grows from its top-centre anchor to twice its size, at an alpha of up to 160.
    images_.DrawSmooth(Img("ObjInfoShadow"), x + ShadowHeight / 2, y, 0, 0.5f, 0, static_cast<float>(2 * shadowSize_),
                       static_cast<float>(2 * shadowSize_), 255, 255, 255, RoundHalfEven(alpha_ * 160), 0);
    const std::string_view parts[3] = {Img("ObjInfoLogo"), Img("ObjInfoTitle"), Img("ObjInfoDesc")};
    const TPoint offsets[3] = {kLogoOffset, kTitleOffset, kDescOffset};
    for (std::size_t i = 0; i < 3; ++i) {
        const TSpritePopper& popper = poppers_[i];
        images_.DrawSmooth(parts[i], x + offsets[i].X, y + offsets[i].Y, 0, 0.5f, 0.5f, popper.Ratio(), popper.Ratio(),
                           255, 255, 255, RoundHalfEven(popper.Alpha() * 255), objective_);
    }
}

void TObjectiveInfo::LoadSizes()
{
    const TTileSize shadow = images_.TileSize(Img("ObjInfoShadow"));
    if (shadow.Height > 0) ShadowHeight = shadow.Height;
}
