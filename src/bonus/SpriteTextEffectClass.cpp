/*
 * Keeps a ring of twenty popups. Pop takes the next slot in turn, Update lifts each active popup
 * one pixel and lowers its alpha by its own random step until it drops below EndAlphaIdx, and Draw
 * paints the active ones. Visible gates both Update and Draw.
 */
#include "SpriteTextEffectClass.h"

#include "engine/GameRandom.h"
#include "engine/GameRounding.h"
#include "engine/ImageTable.h"
#include "engine/OmegaImageList.h"

#include <algorithm>

TSpriteTextEffect::TSpriteTextEffect(TOmegaImageList& images)
    : images_(images)
{
}

void TSpriteTextEffect::Reset()
{
    // last_ goes to 0 so the next Pop uses slot 1.
    popups_ = {};
    last_ = 0;
}

void TSpriteTextEffect::Pop(int x, int y, int variant)
{
    // last_ cycles 1..20: from 20 it wraps to 20 % 20 + 1 = 1, overwriting the oldest popup.
    last_ = last_ % PopupCount + 1;
    TPopup& popup = popups_[static_cast<std::size_t>(last_ - 1)];
    popup.X = x;
    popup.Y = y;
    // Any variant other than 1 shows "Pow".
    popup.Image = variant == 1 ? Img("Bam") : Img("Pow");
    popup.Alpha = BeginAlphaIdx;
    // Random(7) added to 6 gives a step of 6..12; from 250 a step of 10 leaves alpha at 40 after
    // 21 updates, the first time it is below 50.
    popup.AlphaStep = MinAlphaStep + Random(MaxAlphaStep - MinAlphaStep + 1);
    popup.Active = true;
}

void TSpriteTextEffect::Update()
{
    // While hidden, popups neither rise nor fade; they resume where they stood when shown again.
    if (!Visible) return;
    for (TPopup& popup : popups_) {
        if (!popup.Active) continue;
        popup.Y -= 1;
        popup.Alpha -= popup.AlphaStep;
        if (popup.Alpha < EndAlphaIdx) {
            // A finished popup keeps EndAlphaIdx, which is what Popup() then reports.
            popup.Alpha = EndAlphaIdx;
            popup.Active = false;
        }
    }
}

void TSpriteTextEffect::Draw() const
{
    if (!Visible) return;
    for (const TPopup& popup : popups_)
        if (popup.Active)
            if (TImageListItem* image = images_.Find(popup.Image))
                image->DrawColor(RoundHalfEven(popup.X), RoundHalfEven(popup.Y), 0, 0.5f, 0.5f, 1, 1, 255, 255, 255,
                                 RoundHalfEven(popup.Alpha), 0, 0);
}

int TSpriteTextEffect::ActiveCount() const
{
    return static_cast<int>(
        std::count_if(popups_.begin(), popups_.end(), [](const TPopup& popup) { return popup.Active; }));
}
