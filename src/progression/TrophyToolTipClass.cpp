/*
 * Shows the hovered trophy's tooltip beside it, handing over between two slots. Show moves the
 * current tooltip into the previous slot, which starts fading out at once, while the new one waits
 * EntryTime before it fades in. Frame advances the entry clock and both fades, then draws the
 * previous slot first so the current one lies on top. HideBoth empties both slots at once, with no
 * fade.
 */
#include "TrophyToolTipClass.h"

#include "TrophyTable.h"

#include "engine/GameRounding.h"
#include "engine/GlobalGameTextClass.h"
#include "engine/ImageTable.h"
#include "engine/OmegaImageList.h"
#include "engine/SharedGameTypes.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int kBesideX = 100, kBesideY = 2;   // from the trophy's centre
constexpr float kFadeIn = 0.06f, kFadeOut = 0.1f;
constexpr TPoint kOffScreen{-999, -999};

}  // namespace

TTrophyToolTip::TTrophyToolTip(TOmegaImageList& images, TGlobalGameText& globGameText)
    : images_(images)
    , text_(globGameText)
{
}

void TTrophyToolTip::Show(TPoint trophyCenter, int kind)
{
    previous_ = current_;
    current_ = TSlot{};
    entryClock_ = 0;
    // Away from every trophy the new slot stays empty: nothing of it is ever drawn.
    if (!IsTrophyKind(kind)) return;
    current_.Kind = kind;
    current_.Pos = TPoint{trophyCenter.X + kBesideX, trophyCenter.Y + kBesideY};
    // A trophy near the right edge gets its tooltip on its left, where it can be read whole.
    if (current_.Pos.X + ToolTipWidth > ScreenWidth) current_.Pos.X = trophyCenter.X - kBesideX - ToolTipWidth;
}

void TTrophyToolTip::HideBoth()
{
    // Kind 0 and alpha 0 mean neither slot is drawn until the next Show.
    current_ = TSlot{kOffScreen, 0, 0};
    previous_ = TSlot{kOffScreen, 0, 0};
    entryClock_ = 0;
}

void TTrophyToolTip::Frame()
{
    // The clock is capped at EntryTime, and the current slot fades in only once it gets there, so
    // each Show restarts the wait.
    entryClock_ = std::min(entryClock_ + FrameTime, EntryTime);
    // From 0, the fade-in reaches full after about 17 frames (0.06 × 17 ≥ 1), while the previous
    // slot fades out in 10.
    if (entryClock_ >= EntryTime && current_.Kind != 0) current_.Alpha = std::min(current_.Alpha + kFadeIn, 1.0f);
    previous_.Alpha = std::max(previous_.Alpha - kFadeOut, 0.0f);
    draw(previous_);
    draw(current_);
}

void TTrophyToolTip::LoadSizes()
{
    const TTileSize size = images_.TileSize(Img("TrophyToolTip"));
    if (size.Width > 0) ToolTipWidth = size.Width;
    if (size.Height > 0) ToolTipHeight = size.Height;
}

void TTrophyToolTip::draw(const TSlot& slot) const
{
    if (!IsTrophyKind(slot.Kind) || slot.Alpha <= 0) return;
    const double alpha = slot.Alpha;
    // At full alpha the background, title and lines get 150, 230 and 200; at alpha 0.5 they get
    // 75, 115 and 100.
    images_.DrawSmooth(Img("TrophyToolTip"), slot.Pos.X, slot.Pos.Y, 0, 0, 0, 1, 1, 255, 255, 255,
                       RoundHalfEven(alpha * 150), 0);
    const TTrophyText& text = TrophyText(slot.Kind);
    const auto centred = [&](const char* line, float scale, int inset) {
        return slot.Pos.X + inset + (ToolTipWidth - text_.TextWidth(line, -1, scale)) / 2;
    };
    text_.DrawText(centred(text.Title, 0.725f, 11), slot.Pos.Y + 50, text.Title, 0.725f, -1,
                   RoundHalfEven(alpha * 230), 0, 1);
    const int linesAlpha = RoundHalfEven(alpha * 200);
    const int lineY[2] = {67, 81};
    for (int line = 0; line < 2; ++line) {
        const char* words = text.ToolTip[line];
        if (std::strlen(words) == 0) continue;
        text_.DrawText(centred(words, 0.65f, 8), slot.Pos.Y + lineY[line], words, 0.65f, -1, linesAlpha, 0, 0);
    }
}
