/*
 * Keeps a small flock of fairies wandering inside a fixed screen area, flapping their wings and
 * sometimes asking for fairy dust. Each Frame first tops the list up to VisibleFairiesCount,
 * placing each new fairy at random and giving it a heading. It then moves, scales and draws the
 * fairies in order. The fairies' flight state lives in the TWanderer that the WanderingFlight
 * helpers update.
 */
#include "SmallFairiesClass.h"

#include "WanderingFlight.h"

#include "engine/OmegaImageList.h"

namespace {

constexpr TFlightArea kArea{40, 90, 740, 460};
constexpr int kHeadingSpread = 4;
constexpr int kWingTiles = 6;
constexpr int kDustEveryFrames = 8;

}  // namespace

TSmallFairies::TSmallFairies(TOmegaImageList& images) : images_(images) {}

void TSmallFairies::Frame()
{
    if (!Visible) return;
    while (static_cast<int>(fairies_.size()) < VisibleFairiesCount) {
        TFairy f;
        PlaceAtRandom(f.Flight, kArea);
        NewHeading(f.Flight, MoveStepSpeedLimit, DirChangeMinInterval, kHeadingSpread);
        fairies_.push_back(f);
    }
    int n = 0;
    for (TFairy& f : fairies_) {
        // The list never shrinks, so lowering VisibleFairiesCount only stops drawing the extra
        // fairies. Raising it again brings them back where they were.
        if (n++ >= VisibleFairiesCount) break;
        TWanderer& w = f.Flight;
        Wander(w, kArea, MoveStepSpeedLimit, DirChangeMinInterval, kHeadingSpread);
        f.Wing = (f.Wing + 1) % kWingTiles;
        // FlightDepth sets the size between the two ratios. A depth of 0.5 gives 0.7 + 0.3 × 0.5 =
        // 0.85.
        const float scale = MinSizeRatio + (MaxSizeRatio - MinSizeRatio) * FlightDepth(w, kArea);
        // Tiles 0–5 face one way for a leftward step and tiles 6–11 face the other, with the wing
        // beat added on.
        const int tile = (w.StepX < 0 ? 0 : kWingTiles) + f.Wing;
        images_.DrawSmooth(ImgName, static_cast<int>(w.X), static_cast<int>(w.Y), 0, 0.5f, 0.5f, scale, scale, 255, 255,
                           255, 255, tile);
        // Dust is only considered on the first wing tile of each beat, and a random draw must also
        // come up 0.
        if (OnDustEffectRequest && f.Wing == 0 && LooksRandom(kDustEveryFrames) == 0)
            OnDustEffectRequest(*this, static_cast<int>(w.X), static_cast<int>(w.Y) + 10);
    }
}
