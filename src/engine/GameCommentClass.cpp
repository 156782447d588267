/*
 * Shows a short word as letters that fly in from just outside the screen, bob on a wave and fade
 * out. start lays the letters out along a line and gives each a starting point and a speed. Frame,
 * called once per frame, fades letters in or out, moves them through Spreading, Waving and Fading
 * to Idle, and draws them. The Configure functions set layout fields that take effect on the next
 * comment shown.
 */
#include "GameCommentClass.h"

#include "GameRandom.h"
#include "GameRounding.h"
#include "ImageTable.h"
#include "OmegaImageList.h"
#include "SharedGameTypes.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kFlyPixelsPerFrame = 45;
constexpr int kScreenWidth = 800;
constexpr int kScreenHeight = 600;

// Just outside the screen all round; the letters fly in from these.
constexpr int kStartPoints[29][2] = {
    {12, 13}, {134, 6}, {260, 6}, {373, 5}, {498, 4}, {640, 2}, {773, 5}, {889, 2}, {1008, 20}, {1012, 132},
    {1017, 254}, {1018, 370}, {1016, 475}, {1007, 584}, {1006, 688}, {906, 757}, {798, 756}, {677, 758},
    {569, 758}, {448, 755}, {341, 756}, {213, 760}, {92, 756}, {11, 675}, {2, 565}, {4, 455}, {4, 341},
    {3, 231}, {5, 120}};
// This shift is added to every start point, so {12, 13} becomes (-101, -70).
constexpr int kStartShiftX = -113;
constexpr int kStartShiftY = -83;

// Vertical offsets in pixels, read in turn through each letter's WaveIndex 1..8.
constexpr int kWaveNormal[8] = {1, 2, 3, 4, 5, 4, 3, 2};
constexpr int kWaveShorter[8] = {1, 1, 2, 2, 3, 3, 2, 2};

double towards(double value, double target, double step)
{
    // Moves by at most step without passing the target: 10 towards 12 by 5 gives 12.
    if (value < target) return std::min(value + step, target);
    if (value > target) return std::max(value - step, target);
    return value;
}

}  // namespace

std::string_view GameCommentText(TGameCommentType type)
{
    switch (type) {
    case coGo: return "LOS!";
    case coTimeUp: return "DIE ZEIT IST ABGELAUFEN!";
    case coGameRoundClear:
    case coBonusRoundClear: return "LEVEL KOMPLETT!";
    case coBossVictory: return "GEWONNEN!";
    case coShuffling: return "MISCHEN";
    case coNoMoreMoves: return "KEINE WEITEREN SCHRITTE";
    case coTimeRunningOut: return "DIE ZEIT WIRD KNAPP!";
    default: return "";
    }
}

void ConfigureLevelComment(TGameComment& comment)
{
    comment.LettersImg = Img("CommentFont");
    comment.CenterAdjustX = 50;
    comment.CenterAdjustY = -32;
    comment.AdditionalHorzSpace = 8;
    comment.LetterSizeRatio = 1.0f;
    comment.ShiftAdjListKind = slNormal;
}

void ConfigureFlowerComment(TGameComment& comment)
{
    comment.LettersImg = Img("CommentFont");
    comment.WavingTime = 1500;
    comment.CenterAdjustX = 50;
    comment.CenterAdjustY = 25;
    comment.AdditionalHorzSpace = 4;
    comment.LetterSizeRatio = 0.6f;
    comment.ShiftAdjListKind = slShorter;
}

void ConfigureMapComment(TGameComment& comment)
{
    comment.LettersImg = Img("CommentFont");
    comment.WavingTime = 3000;
    comment.CenterAdjustX = 0;
    comment.CenterAdjustY = -75;
    comment.AdditionalHorzSpace = 4;
    comment.LetterSizeRatio = 0.6f;
    comment.ShiftAdjListKind = slShorter;
}

TGameComment::TGameComment(TOmegaImageList& images)
    : images_(images)
{
    // Neighbouring letters start one place apart on the wave, and the ninth letter starts again at
    // place 1.
    for (int i = 0; i < MaxLetters; ++i) letters_[static_cast<std::size_t>(i)].WaveIndex = i % 8 + 1;
}

void TGameComment::ShowComment(TGameCommentType type)
{
    start(type, GameCommentText(type));
}

void TGameComment::ShowText(std::string_view text)
{
    start(coCustomText, text);
}

void TGameComment::start(TGameCommentType type, std::string_view text)
{
    type_ = type;
    text_ = FontFilter(FontKind, text);
    // Text past MaxLetters is dropped. wordWidth counts AdditionalHorzSpace after every letter,
    // the last one included.
    if (text_.size() > MaxLetters) text_.resize(MaxLetters);

    int wordWidth = 0;
    for (char c : text_) wordWidth += FontAdvance(FontKind, c, 0, LetterSizeRatio) + AdditionalHorzSpace;
    int left = DefinedLeft, top = DefinedTop;
    // Centring replaces DefinedLeft and DefinedTop, so a word 300 pixels wide starts at x 250.
    // CenterAdjustX is added to left in either case.
    if (Alignment == alCenter) {
        left = (kScreenWidth - wordWidth) / 2;
        top = (kScreenHeight - LetterHeight) / 2 + CenterAdjustY;
    }

    int pen = left + CenterAdjustX;
    for (std::size_t i = 0; i < text_.size(); ++i) {
        Letter& letter = letters_[i];
        const int* start = kStartPoints[Random(29)];
        letter.X = start[0] + kStartShiftX;
        letter.Y = start[1] + kStartShiftY;
        letter.TargetX = pen;
        letter.TargetY = top;
        pen += FontAdvance(FontKind, text_[i], 0, LetterSizeRatio) + AdditionalHorzSpace;

        // Both axes arrive together, the longer one at full flying speed.
        const double dx = std::fabs(letter.TargetX - letter.X);
        const double dy = std::fabs(letter.TargetY - letter.Y);
        // Frames may be fractional: dx 450 and dy 90 give 10 frames, with steps of 45 and 9 per
        // frame. The count is zero only when the letter already stands at its target.
        double frames = std::max(dx, dy) / kFlyPixelsPerFrame;
        if (frames == 0) frames = 1;
        letter.StepX = dx / frames;
        letter.StepY = dy / frames;
        letter.Alpha = 0;
        if (WaveOnly) {
            letter.X = letter.TargetX;
            letter.Y = letter.TargetY;
        }
    }
    wavingClock_ = 0;
    phase_ = WaveOnly ? Phase::Waving : Phase::Spreading;
}

void TGameComment::FinishWaving()
{
    // This works only during waving. The next Frame then starts fading and fires OnWavingFinished.
    if (phase_ == Phase::Waving) wavingClock_ = WavingTime;
}

void TGameComment::Hide()
{
    phase_ = Phase::Idle;
}

void TGameComment::LoadSizes()
{
    const TTileSize size = images_.TileSize(LettersImg);
    // A size of zero or less keeps the previous value.
    if (size.Width > 0) LetterWidth = size.Width;
    if (size.Height > 0) LetterHeight = size.Height;
}

bool TGameComment::moveLetters()
{
    bool allArrived = true;
    for (std::size_t i = 0; i < text_.size(); ++i) {
        Letter& letter = letters_[i];
        letter.X = towards(letter.X, letter.TargetX, letter.StepX);
        letter.Y = towards(letter.Y, letter.TargetY, letter.StepY);
        // towards lands exactly on the target, so an exact comparison is enough to end the flight.
        if (letter.X != letter.TargetX || letter.Y != letter.TargetY) allArrived = false;
    }
    return allArrived;
}

void TGameComment::Frame()
{
    if (!Visible || phase_ == Phase::Idle) return;

    for (std::size_t i = 0; i < text_.size(); ++i) {
        Letter& letter = letters_[i];
        if (phase_ == Phase::Fading)
            letter.Alpha = std::max(letter.Alpha - LetterAlphaDec, 0);
        else
            letter.Alpha = std::min(letter.Alpha + LetterAlphaInc, 255);
    }

    switch (phase_) {
    case Phase::Spreading:
        if (moveLetters()) {
            phase_ = Phase::Waving;
            wavingClock_ = 0;
        }
        break;
    case Phase::Waving:
        // With WaveOnly the clock stands still, so waving ends only through FinishWaving or a
        // WavingTime of zero or less.
        if (!WaveOnly) wavingClock_ += FrameTime;
        if (wavingClock_ >= WavingTime) {
            // The phase is set before the handler runs, so a word shown from the handler is not
            // turned to fading.
            phase_ = Phase::Fading;
            if (OnWavingFinished) OnWavingFinished(*this, type_);
        }
        break;
    case Phase::Fading: {
        const bool allGone = std::all_of(letters_.begin(), letters_.begin() + static_cast<long>(text_.size()),
                                         [](const Letter& letter) { return letter.Alpha == 0; });
        // Once every letter is fully transparent the comment stops, and nothing is drawn in that
        // frame.
        if (allGone) phase_ = Phase::Idle;
        break;
    }
    case Phase::Idle:
        break;
    }
    // The handler may have shown a new word or hidden this one.
    if (phase_ == Phase::Idle) return;
    waveLetters();
    drawLetters();
}

// Each letter moves on one place of the wave in every frame it is shown.
void TGameComment::waveLetters()
{
    for (std::size_t i = 0; i < text_.size(); ++i) {
        Letter& letter = letters_[i];
        // Places run from 1 to 8 and wrap, so 8 becomes 1.
        letter.WaveIndex = letter.WaveIndex % 8 + 1;
    }
}

void TGameComment::drawLetters() const
{
    const int* wave = ShiftAdjListKind == slShorter ? kWaveShorter : kWaveNormal;
    for (std::size_t i = 0; i < text_.size(); ++i) {
        const Letter& letter = letters_[i];
        // Positions are doubles rounded by RoundHalfEven, and the wave offset is added before
        // rounding.
        images_.DrawSmooth(LettersImg, RoundHalfEven(letter.X), RoundHalfEven(letter.Y + wave[letter.WaveIndex - 1]),
                           0, 0, 0, LetterSizeRatio, LetterSizeRatio, 255, 255, 255, letter.Alpha,
                           FontGlyph(FontKind, text_[i]));
    }
}
