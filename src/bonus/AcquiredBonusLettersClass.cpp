#include "AcquiredBonusLettersClass.h"

#include "BonusWord.h"
#include "engine/ImageTable.h"
#include "engine/OmegaImageList.h"

#include <algorithm>

namespace {

// B, O, N, U, S: a little uneven, as if set by hand.
constexpr TPoint kSlots[5] = {{614, 534}, {646, 540}, {678, 537}, {710, 541}, {740, 538}};
// Each letter starts its swing this many steps on, so they bob out of step.
constexpr int kSwingHeadStart[5] = {0, 6, 12, 3, 9};

// The letters bob about a point ten letter widths to their left: nearly straight up and down.
constexpr float kPivotX = -10, kPivotY = 0.5f;

}  // namespace

TAcquiredBonusLetters::TAcquiredBonusLetters(TOmegaImageList& images)
    : images_(images)
{
    for (std::size_t i = 0; i < swing_.size(); ++i) {
        swing_[i].SetUp(-0.18f, 0.18f, 0.045f, 0.045f);
        for (int step = 0; step < kSwingHeadStart[i]; ++step) swing_[i].Step();
    }
}

TPoint TAcquiredBonusLetters::SlotOf(char letter) const
{
    const int index = BonusLetterIndex(letter);
    return index < 0 ? TPoint{-99, -99} : kSlots[index];
}

void TAcquiredBonusLetters::Acquire(char letter)
{
    const int index = BonusLetterIndex(letter);
    if (index < 0) return;
    const bool wasComplete = AllAcquired();
    acquired_[static_cast<std::size_t>(index)] = true;
    if (!wasComplete && AllAcquired() && OnComplete) OnComplete(*this);
}

bool TAcquiredBonusLetters::Acquired(char letter) const
{
    const int index = BonusLetterIndex(letter);
    return index >= 0 && acquired_[static_cast<std::size_t>(index)];
}

bool TAcquiredBonusLetters::AllAcquired() const
{
    return std::all_of(acquired_.begin(), acquired_.end(), [](bool acquired) { return acquired; });
}

void TAcquiredBonusLetters::Update()
{
    for (TValueUpDown& swing : swing_) swing.Step();
}

void TAcquiredBonusLetters::Draw() const
{
    const bool complete = AllAcquired();
    for (int i = 0; i < 5; ++i) {
        const TPoint slot = kSlots[i];
        const float swing = swing_[static_cast<std::size_t>(i)].Value;
        images_.DrawSmoothBlend(Img("BonusLetters"), slot.X, slot.Y, swing, kPivotX, kPivotY, 1, 1, 255, 255, 255,
                                80, i, 2);
        if (!acquired_[static_cast<std::size_t>(i)]) continue;
        if (complete)
            images_.DrawSmoothBlend(Img("BonusLetterShine"), slot.X + ShineAdjX, slot.Y + ShineAdjY, 0, 0.5f, 0.5f, 1,
                                    1, 255, 255, 255, 30, 0, 2);
        images_.DrawSmooth(Img("BonusLetters"), slot.X, slot.Y, swing, kPivotX, kPivotY, 1, 1, 255, 255, 255, 255,
                           i + 5);
    }
}
