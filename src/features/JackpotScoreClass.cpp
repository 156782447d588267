/*
 * Keeps a target value and a displayed value, and Update steps the display toward the target by
 * Increment. When a step changes a digit character, that position starts a non-looping blur roll.
 * No new step is taken while any digit rolls, and once no digit is rolling the pending value is
 * committed. Draw shows each digit either as its digit tile or as its current blur tile. It can
 * hide leading zeros and shift the number to stay centred. The digit count widens to fit both
 * values, up to MaxDigits, and never shrinks.
 */
#include "JackpotScoreClass.h"

#include "engine/GameRounding.h"
#include "engine/OmegaImageList.h"

#include <algorithm>
#include <climits>
#include <cstdio>

// The count starts at 1, so 0 has one digit; 9 gives 1 and 10 gives 2. A negative value also gives
// 1.
int DecimalDigits(int value)
{
    int count = 1;
    for (long long v = value; v >= 10; v /= 10) ++count;
    return count;
}

TJackpotScore::TJackpotScore(TOmegaImageList& images)
    : images_(images)
{
    for (TAnimData& roll : roll_) {
        roll.SetSeq("123");
        roll.Looped = false;
    }
}

void TJackpotScore::setValue(long long n)
{
    // Add passes value_ + n as long long, so the sum cannot overflow; INT_MAX + 1 clamps to
    // INT_MAX and a negative result clamps to 0.
    value_ = static_cast<int>(std::clamp<long long>(n, 0, INT_MAX));
    growDigits();
    if (OnValueUpdate) OnValueUpdate(*this);
}

void TJackpotScore::growDigits()
{
    // Room is made for whichever is longer, target or display. For example, counting down from
    // 123456 to 99 keeps six digits.
    const int needed = std::min(std::max(DecimalDigits(value_), DecimalDigits(displayed_)), MaxDigits);
    if (needed > Digits) Digits = static_cast<std::uint8_t>(needed);
    if (Digits > MaxDigits) Digits = MaxDigits;
}

void TJackpotScore::Add(int n)
{
    setValue(static_cast<long long>(value_) + n);
}

void TJackpotScore::SetTarget(int n)
{
    setValue(n);
}

void TJackpotScore::SetNow(int n)
{
    const int now = std::max(n, 0);
    displayed_ = now;
    nextDisplayed_ = now;
    // Pending rolls and blur tiles are dropped, so the new value shows plainly at once.
    rolling_.fill(false);
    blurTile_.fill(kNoBlur);
    setValue(now);
}

void TJackpotScore::AddCounted(int n, int soundKind)
{
    Add(n);
    soundKind_ = soundKind;
    counting_ = true;
    // Starting at 2 makes the first Update that still has counting to do play a tick at once;
    // after that, the reset to 0 spaces the ticks out.
    soundTick_ = 2;
}

void TJackpotScore::AddShowingTheLastPart(int n, int last, int soundKind)
{
    // With n = 500 and last = 100, 400 is added and shown at once, then 100 counts up; when last
    // exceeds n, all of n counts.
    Add(std::max(n - last, 0));
    Snap();
    AddCounted(std::min(n, last), soundKind);
}

void TJackpotScore::AddAndSnap(int n)
{
    Add(n);
    Snap();
}

void TJackpotScore::RoundToTens()
{
    SetTarget(RoundHalfEven(value_ / 10.0) * 10);
}

bool TJackpotScore::anyRolling() const
{
    return std::any_of(rolling_.begin(), rolling_.end(), [](bool r) { return r; });
}

int TJackpotScore::stepToward(int from) const
{
    // An Increment below 1 acts as 1. The min and max stop the step at the target, so with from 9,
    // value 10 and step 2 the result is 10.
    const long long step = std::max(Increment, 1);
    if (from < value_) return static_cast<int>(std::min<long long>(from + step, value_));
    if (from > value_) return static_cast<int>(std::max<long long>(from - step, value_));
    return from;
}

std::string TJackpotScore::padded(int n) const
{
    char text[16];
    // Digits is at most 10, so the padded text fits the 16-byte buffer.
    std::snprintf(text, sizeof text, "%0*d", static_cast<int>(std::min<int>(Digits, MaxDigits)), n);
    return text;
}

void TJackpotScore::Update()
{
    if (!Visible) return;
    if (counting_) {
        if (displayed_ == value_) {
            counting_ = false;
        } else if (++soundTick_ > 1) {
            soundTick_ = 0;
            PlaySound(soundKind_ == 1 ? Sfx("Click") : Sfx("ScoreCount"));
        }
    }
    growDigits();
    if (!anyRolling()) {
        nextDisplayed_ = stepToward(nextDisplayed_);
        const std::string now = padded(displayed_);
        const std::string next = padded(nextDisplayed_);
        // Both strings are Digits wide, because growDigits made room for displayed_ and value_,
        // and nextDisplayed_ lies between them. For example, 00010 against 00012 rolls only the
        // last position.
        for (std::size_t i = 0; i < now.size(); ++i)
            if (now[i] != next[i]) {
                rolling_[i] = true;
                roll_[i].Reset();
            }
        displayed_ = stepToward(displayed_);
    }
    // When no digit changed, the display takes the pending value right away.
    if (!anyRolling()) displayed_ = nextDisplayed_;
    // A rolling digit shows its blur tiles one per update, the last one included.
    for (std::size_t i = 0; i < MaxDigits; ++i) {
        blurTile_[i] = kNoBlur;
        if (!rolling_[i]) continue;
        roll_[i].Step();
        blurTile_[i] = roll_[i].Current();
        if (roll_[i].AtEnd()) rolling_[i] = false;
    }
}

void TJackpotScore::Draw() const
{
    if (!Visible) return;
    TImageListItem* digitImage = images_.Find(DigitImg);
    TImageListItem* blurImage = images_.Find(DigitBlurImg);
    const std::string text = padded(displayed_);
    int offsetX = 0;
    if (!ShowLeadingZeros && AutoCentered)
        offsetX = -RoundHalfEven((static_cast<int>(text.size()) - DecimalDigits(displayed_)) * DigitWidth / 2.0);
    bool leading = true;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const int x = Left + static_cast<int>(i) * DigitWidth + offsetX;
        // A lone 0 is shown: the last place is never a leading zero.
        leading = leading && text[i] == '0' && i + 1 < text.size();
        // A rolling position draws its blur tile in place of the digit.
        if (blurTile_[i] != kNoBlur) {
            if (blurImage)
                blurImage->DrawColor(x, Top - (DigitBlurHeight - DigitHeight) / 2, 0, 0.5f, 0.5f, 1, 1, 255, 255, 255,
                                     BlurAlpha, blurTile_[i], 2);
        } else if (digitImage && (ShowLeadingZeros || !leading)) {
            digitImage->Draw(x, Top, text[i] - '0');
        }
    }
}

void TJackpotScore::LoadSizes()
{
    const TTileSize digit = images_.TileSize(DigitImg);
    // A zero tile size means the image is not loaded, and the default sizes are kept.
    if (digit.Width > 0) {
        DigitWidth = digit.Width;
        DigitHeight = digit.Height;
    }
    const TTileSize blur = images_.TileSize(DigitBlurImg);
    if (blur.Height > 0) DigitBlurHeight = blur.Height;
}
