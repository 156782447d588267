/*
 * A shuffle button that fills with liquid as fruits are counted and can be clicked once full.
 * SetFruitsCounter keeps the count within 0..fullRequired_. Frame eases the shown level toward the
 * count, reports OnFull once, and draws the button: the lit or pressed face when full and hovered,
 * otherwise the empty face with liquid clipped to the shown level and, until full, three waves
 * along its top. The mouse methods track press and hover, and a click counts only when both down
 * and up land inside.
 */
#include "ShuffleButtonClass.h"

#include "engine/ImageTable.h"
#include "engine/OmegaImageList.h"
#include "platform/InputCodes.h"
#include "ui/GameCursor.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kWaveAlpha = 130;
constexpr float kWaveWidth = 27, kWaveHeight = 7;
constexpr int kWaveSpacing = 20;

}  // namespace

TShuffleButton::TShuffleButton(TOmegaImageList& images) : images_(images)
{
    waves_[0].SetSeq("1111222233334444555566665555444433332222");
    waves_[1].SetSeq("11111111122223333344444555556666555554444333332222");
    waves_[2].SetSeq("1111222233334444555566665555444433332222");
}

void TShuffleButton::LoadSizes()
{
    const TTileSize wave = images_.TileSize(Img("ShuffleWave"));
    if (wave.Width > 0 && wave.Height > 0) {
        OrigWaveWidth = wave.Width;
        OrigWaveHeight = wave.Height;
    }
    const TTileSize liquid = images_.TileSize(Img("ShuffleButtonLiquid"));
    if (liquid.Width > 0 && liquid.Height > 0) {
        EnergyWidth = liquid.Width;
        EnergyHeight = liquid.Height;
        MaxPixelProgress = EnergyHeight;
    }
    const TTileSize button = images_.TileSize(Img("ShuffleButton"));
    if (button.Width > 0 && button.Height > 0) {
        Width = button.Width;
        Height = button.Height;
    }
}

void TShuffleButton::SetFruitsCounter(int count)
{
    fruitsCounter_ = std::clamp(count, 0, fullRequired_);
}

void TShuffleButton::SetFullRequiredFruits(int count)
{
    // A level asking for no fruits at all would divide by zero and be full from the start.
    fullRequired_ = std::max(1, count);
    fruitsCounter_ = std::min(fruitsCounter_, fullRequired_);
}

void TShuffleButton::Empty()
{
    fruitsCounter_ = 0;
    hovered_ = pressed_ = fullReported_ = false;
}

void TShuffleButton::Reset()
{
    Empty();
    shown_ = 0;
}

int TShuffleButton::LiquidHeight() const
{
    // A shown level of 15 out of 30, with MaxPixelProgress 60, gives liquid 30 pixels high.
    return static_cast<int>(std::nearbyint(shown_ / fullRequired_ * MaxPixelProgress));
}

bool TShuffleButton::inside(int x, int y) const
{
    return InsideBox(x, y, Left, Top, Width, Height);
}

void TShuffleButton::Frame()
{
    // Each frame moves by fullRequired_ divided by the divider, so with a divider of 10 an
    // empty-to-full rise takes 10 frames whatever the target.
    if (shown_ < fruitsCounter_)
        shown_ = std::min<double>(fruitsCounter_, shown_ + static_cast<double>(fullRequired_) / std::max(1, TempCounterIncDivFactor));
    else if (shown_ > fruitsCounter_)
        shown_ = std::max(0.0, shown_ - static_cast<double>(fullRequired_) / std::max(1, TempCounterDecDivFactor));
    if (shown_ >= fullRequired_ && !fullReported_) {
        fullReported_ = true;
        if (OnFull) OnFull(*this);
    }
    TImageListItem* button = images_.Find(Img("ShuffleButton"));
    if (!button) return;
    const bool full = IsFull();
    if (full && hovered_) {
        button->Draw(Left, Top, pressed_ ? 2 : 1);
        return;
    }
    button->Draw(Left, Top, 0);
    const int h = LiquidHeight();
    if (h <= 0) return;
    if (TImageListItem* liquid = images_.Find(Img("ShuffleButtonLiquid")))
        liquid->DrawClipped(TRect{0, MaxPixelProgress - h, EnergyWidth, EnergyHeight}, Left,
                            Top + LiquidAdjustY + MaxPixelProgress - h);
    if (full) return;
    TImageListItem* wave = images_.Find(Img("ShuffleWave"));
    // Waves advance only on frames that reach this loop, so they pause while the button is hovered
    // when full or while the level is zero.
    for (int k = 0; k < 3; ++k) {
        waves_[static_cast<std::size_t>(k)].Step();
        const int tile = waves_[static_cast<std::size_t>(k)].Current();
        if (!wave || tile == kBlankPattern) continue;
        // Each wave tile is scaled to 27 by 7 pixels; the waves sit 20 pixels apart and 3 pixels
        // above the liquid's top.
        wave->DrawColor(Left + kWaveSpacing * k, Top + LiquidAdjustY + MaxPixelProgress - h - 3, 0, 0, 0,
                        kWaveWidth / static_cast<float>(std::max(1, OrigWaveWidth)),
                        kWaveHeight / static_cast<float>(std::max(1, OrigWaveHeight)), 255, 255, 255, kWaveAlpha, tile,
                        2);
    }
}

void TShuffleButton::DrawEdgeCover()
{
    if (TImageListItem* cover = images_.Find(Img("ShuffleEdgeCover")))
        cover->Draw(Left - 3, Top, IsFull() && hovered_ && !pressed_ ? 1 : 0);
}

void TShuffleButton::MouseDown(int x, int y, int button)
{
    if (!Enabled || button != kMouseLeft) return;
    // A press outside the button clears both flags.
    pressed_ = inside(x, y);
    hovered_ = pressed_;
}

void TShuffleButton::MouseMove(int x, int y, int& cursorToShow)
{
    if (!Enabled) return;
    const bool in = inside(x, y);
    if (in) cursorToShow = crHandPoint;
    // The hand cursor shows over the button at any level, but the hover face shows only when it is
    // full.
    hovered_ = in && IsFull();
}

void TShuffleButton::MouseUp(int x, int y, int)
{
    if (!Enabled) return;
    const bool in = inside(x, y);
    hovered_ = in;
    if (in && pressed_) {
        hovered_ = false;
        pressed_ = false;
        if (IsFull()) {
            // Clearing the flag lets the next refill report OnFull again.
            fullReported_ = false;
            if (OnFullClick) OnFullClick(*this);
        } else if (OnNotFullClick) {
            OnNotFullClick(*this);
        }
        return;
    }
    pressed_ = false;
}
