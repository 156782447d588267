/*
 * Shows up to twenty floating amounts at once, kept in a fixed ring of slots that Add fills in
 * turn. Update lifts each active label one pixel and lowers its alpha by that label's own step
 * until the alpha falls under EndAlphaIdx. Draw then paints the money sign and the digits from
 * frames of Image.
 */
#include "MoneyEffectClass.h"

#include "engine/GameRandom.h"
#include "engine/GameRounding.h"
#include "engine/OmegaImageList.h"

#include <algorithm>

namespace {

constexpr int kMoneySign = 10;

}  // namespace

TMoneyEffect::TMoneyEffect(TOmegaImageList& images)
    : images_(images)
{
}

void TMoneyEffect::Reset()
{
    labels_.fill(TLabel{});
    last_ = 0;
}

void TMoneyEffect::Add(int x, int y, int amount)
{
    // last_ runs from 1 to LabelCount. From 0 it becomes 1 and fills slot 0, and from 20 it wraps
    // to 1, overwriting the oldest label even if it still shows.
    last_ = last_ % LabelCount + 1;
    TLabel& label = labels_[static_cast<std::size_t>(last_ - 1)];
    label.Active = true;
    label.Amount = amount;
    label.X = x;
    label.Y = y;
    label.Alpha = BeginAlphaIdx;
    label.AlphaStep = MinAlphaStep + LooksRandom(std::max(MaxAlphaStep - MinAlphaStep, 0) + 1);
}

void TMoneyEffect::Update()
{
    if (!Visible) return;
    for (TLabel& label : labels_) {
        if (!label.Active) continue;
        label.Y -= 1;
        label.Alpha -= label.AlphaStep;
        // With defaults, a step of 2 lasts 73 updates (225 − 146 = 79, which is under 80), and a
        // step of 4 lasts 37.
        if (label.Alpha < EndAlphaIdx) label.Active = false;
    }
}

void TMoneyEffect::Draw() const
{
    if (!Visible) return;
    TImageListItem* image = images_.Find(Image);
    if (!image) return;
    for (const TLabel& label : labels_) {
        if (!label.Active) continue;
        const int x = RoundHalfEven(label.X);
        const int y = RoundHalfEven(label.Y);
        const int alpha = std::clamp(RoundHalfEven(label.Alpha), 0, 255);
        images_.DrawSmooth(Image, x, y, 0, 0.5f, 0.5f, ScaleFactor, ScaleFactor, 255, 255, 255, alpha, kMoneySign);
        const std::string digits = std::to_string(std::max(label.Amount, 0));
        for (std::size_t k = 1; k <= digits.size(); ++k)
            images_.DrawSmooth(Image, x + RoundHalfEven(k * DigitWidth * ScaleFactor), y, 0, 0.5f, 0.5f, ScaleFactor,
                               ScaleFactor, 255, 255, 255, alpha, digits[k - 1] - '0');
    }
}

void TMoneyEffect::LoadSizes()
{
    const TTileSize size = images_.TileSize(Image);
    if (size.Width > 0) DigitWidth = size.Width;
}

int TMoneyEffect::ActiveLabels() const
{
    return static_cast<int>(std::count_if(labels_.begin(), labels_.end(), [](const TLabel& l) { return l.Active; }));
}
