/*
 * Keeps a ring of 20 tears. Start takes the slot after the last one started, overwriting it even
 * while active. Each Frame grows every active tear by 0.8 pixels, draws it scaled against the
 * web's tile size, and ends it after 12 frames.
 */
#include "WebEffectClass.h"

#include "engine/ImageTable.h"
#include "engine/OmegaImageList.h"

#include <algorithm>

namespace {

constexpr int kLastCount = 12;
constexpr double kGrowth = 0.8;

}  // namespace

TWebEffect::TWebEffect(TOmegaImageList& images) : images_(images) {}

void TWebEffect::LoadSizes()
{
    const TTileSize size = images_.TileSize(Img("Web"));
    if (size.Width > 0 && size.Height > 0) {
        OrigWebWidth = size.Width;
        OrigWebHeight = size.Height;
    }
}

void TWebEffect::Reset()
{
    for (TTear& tear : tears_) tear.Active = false;
}

int TWebEffect::ActiveCount() const
{
    return static_cast<int>(std::count_if(tears_.begin(), tears_.end(), [](const TTear& t) { return t.Active; }));
}

void TWebEffect::Start(TPoint tile)
{
    TTear& tear = tears_[next_];
    next_ = (next_ + 1) % tears_.size();
    const TPoint at = TilePixel(tile, BoardLeft, BoardTop);
    tear = TTear{true, at.X, at.Y, 0, static_cast<double>(OrigWebWidth)};
}

void TWebEffect::Frame()
{
    if (!Visible) return;
    TImageListItem* web = images_.Find(Img("Web"));
    for (TTear& tear : tears_) {
        if (!tear.Active) continue;
        // Counter runs 1..12, so the drawn frame (Counter − 1) / 2 runs 0..5, two updates each.
        tear.Counter = std::min(tear.Counter + 1, kLastCount);
        tear.Size += kGrowth;
        // On the third frame the scale is (45 + 3 × 0.8) / 45 = 47.4 / 45; max(1, …) guards a zero
        // tile size.
        if (web)
            web->DrawColor(tear.X, tear.Y, 0, 0.5f, 0.5f, static_cast<float>(tear.Size / std::max(1, OrigWebWidth)),
                           static_cast<float>(tear.Size / std::max(1, OrigWebHeight)), 255, 255, 255, 255,
                           (tear.Counter - 1) / 2, 0);
        if (tear.Counter == kLastCount) tear.Active = false;
    }
}
