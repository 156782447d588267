/*
 * Draws the sign for the picked level and slides it between HideYPos and Top. SlideIn and SlideOut
 * only set the motion. Frame, called once per frame, steps the swing, moves the sign MoveStep
 * pixels toward its goal and reports a changed Y through OnPanelPosUpdate. It then draws each part
 * from level_ through drawPanelPart, which offsets the part along the swing's arc. LoadSizes
 * should run after the digit images are loaded, so the digit spacing uses their real widths.
 */
#include "LevelInfoPanelClass.h"

#include "engine/ImageTable.h"
#include "engine/OmegaImageList.h"

#include <algorithm>
#include <cmath>

namespace {

// Where the panel's parts sit on it.
constexpr int kIslandDigitX = 165, kLevelDigitsX = 190, kNumbersY = 12;
// Example with the default digit width of 16: level 15 puts the 1 at 190 and the 5 at 200 (narrow
// gap), while level 25 puts the 5 at 190 + 16 + 3 = 209.
constexpr int kNarrowOneGap = 10, kDigitGap = 3;
constexpr float kNumberScale = 1.01f;
constexpr int kCaptionX = 151, kCaptionY = 54;
constexpr int kMinutesX = 237, kColonX = 258, kSecondsX = 263, kTimeY = 52;
// Tile 10 of the time digits, just after the tiles 0..9 that drawDigit uses for the digits.
constexpr int kColonTile = 10;
constexpr int kMedalX = 216, kMedalY = 83, kMedalShadowShift = 3;
constexpr int kLogoX = 36, kLogoY = 54;
constexpr int kKindCaptionX = 138, kKindCaptionY = 115;
constexpr int kPlayedCaption = 1, kNotPlayedCaption = 0, kActionCaption = 2, kChallengeCaption = 3;

// The panel swings about a point ten of its widths to its left, so it only bobs. The digits
// tilt ten times as far about a point ten times nearer: they move with the panel and wiggle.
constexpr float kPivotPanelWidths = 10;
constexpr float kDigitTilt = 10;
// Used when the panel image reports no width, which gives a pivot distance of 3300.
constexpr int kFallbackPanelWidth = 330;

}  // namespace

TLevelInfoPanel::TLevelInfoPanel(TOmegaImageList& images)
    : images_(images)
{
    // Frame reads the angle from swing_.Value after Step, and drawPanelPart treats the angle times
    // the tilt as degrees.
    swing_.SetUp(0, 0.1f, 0.0025f, 0.0025f);
    swing_.SetRangeMin(0.005f);
    swing_.SetRangeMax(0.09f);
    Reset();
}

int TLevelInfoPanel::ObjectiveTile(TGameObjective objective)
{
    switch (objective) {
    case goTargetFruits: return 0;
    case goCollectFruits: return 1;
    case goBeatMonster: return 2;
    case goFindFlowers: return 3;
    case goClearTiles: return 4;
    case goSpiderHunt: return 6;
    // Tile 5 is used by none of the listed objectives, and any objective not listed falls back to
    // tile 0.
    default: return 0;
    }
}

void TLevelInfoPanel::Reset()
{
    // Parks the sign at once and raises no OnPanelPosUpdate.
    pos_ = {Left, HideYPos};
    motion_ = TMotion::Hidden;
}

void TLevelInfoPanel::SlideIn()
{
    motion_ = TMotion::SlidingIn;
}

void TLevelInfoPanel::SlideOut()
{
    motion_ = TMotion::SlidingOut;
}

void TLevelInfoPanel::SetLevel(const TLevelInfo& level)
{
    level_ = level;
}

void TLevelInfoPanel::LoadSizes()
{
    const TTileSize level = images_.TileSize(Img("LevelSelLevelInfo"));
    const TTileSize time = images_.TileSize(Img("LevelSelTimeScore"));
    // A width of 0 or less, as before the image is loaded, keeps the defaults of 16 and 11.
    if (level.Width > 0) levelDigitWidth_ = level.Width;
    if (time.Width > 0) timeDigitWidth_ = time.Width;
}

TPoint TLevelInfoPanel::MedalCenter() const
{
    const TTileSize medal = images_.TileSize(Img("LevelSelMedal"));
    // Built from the unswung position, so it ignores the few pixels the swing moves the medal.
    return {pos_.X + kMedalX + medal.Width / 2, pos_.Y + kMedalY + medal.Height / 2};
}

void TLevelInfoPanel::drawPanelPart(std::string_view image, int dx, int dy, int tile, float angle, float tilt,
                                    float pivotY, int red, int green, int blue, int alpha, float scale) const
{
    const TTileSize size = images_.TileSize(image);
    // A part whose image reports no width is not drawn.
    if (size.Width <= 0) return;
    const TTileSize panel = images_.TileSize(Img("LevelSelInfoPanel"));
    const float distance = kPivotPanelWidths * static_cast<float>(panel.Width > 0 ? panel.Width : kFallbackPanelWidth);
    // Each part turns about a point far to its left, so it only rides up and down on the arc;
    // its own tilt stays under a degree. The part is moved along the arc and drawn upright,
    // which looks the same and spares the renderer a dozen turned sprites every frame.
    const double radians = static_cast<double>(angle * tilt) * M_PI / 180;
    // The shift is the vector from the pivot to the part's top-left corner turned by the angle,
    // minus the same vector unturned. Dividing the lever by tilt keeps the travel close to the
    // panel's. With a 330-wide panel and an angle of 0.09, the panel (dx 0, tilt 1) turns 0.09
    // degrees on a 3300 lever and shifts about 5.2 px in Y. A digit at dx 190 turns 0.9 degrees on
    // a 349 lever and shifts about 5.5 px.
    const double fromPivotX = (static_cast<double>(dx) + distance) / tilt;
    // pivotY is the share of the part's height, measured from its top, that lies level with the
    // pivot.
    const double fromPivotY = -static_cast<double>(pivotY) * size.Height;
    const double shiftX = fromPivotX * (std::cos(radians) - 1) - fromPivotY * std::sin(radians);
    const double shiftY = fromPivotX * std::sin(radians) + fromPivotY * (std::cos(radians) - 1);
    images_.DrawSmooth(image, pos_.X + dx + static_cast<int>(std::lround(shiftX)),
                       pos_.Y + dy + static_cast<int>(std::lround(shiftY)), 0, 0, 0, scale, scale, red, green, blue,
                       alpha, tile);
}

void TLevelInfoPanel::drawDigit(std::string_view image, int dx, int dy, int digit, float scale) const
{
    drawPanelPart(image, dx, dy, digit, swing_.Value, kDigitTilt, 0.5f, 255, 255, 255, 255, scale);
}

void TLevelInfoPanel::Frame()
{
    // Stepped before the slide, so the swing advances in every motion state, hidden included.
    swing_.Step();
    const int oldY = pos_.Y;
    if (motion_ == TMotion::SlidingIn) {
        // Example: going from -40 to 10 with a MoveStep of 1 takes 50 frames; min stops at Top
        // when MoveStep does not divide the distance.
        pos_.Y = std::min(pos_.Y + MoveStep, Top);
        if (pos_.Y >= Top) motion_ = TMotion::Shown;
    } else if (motion_ == TMotion::SlidingOut) {
        pos_.Y = std::max(pos_.Y - MoveStep, HideYPos);
        if (pos_.Y <= HideYPos) motion_ = TMotion::Hidden;
    }
    // Reapplied each frame, so a new Left takes effect at once, yet only a change in Y raises
    // OnPanelPosUpdate.
    pos_.X = Left;
    if (pos_.Y != oldY && OnPanelPosUpdate) OnPanelPosUpdate(*this, pos_);

    const float angle = swing_.Value;
    const std::string_view levelDigits = Img("LevelSelLevelInfo");
    const std::string_view timeDigits = Img("LevelSelTimeScore");
    // Drawn in every motion state; while hidden the sign simply sits at HideYPos.
    drawPanelPart(Img("LevelSelInfoPanel"), 0, 0, 0, angle, 1, 0.5f);

    // "2 - 15": the island, then the level, whose second digit closes up behind a narrow 1.
    drawDigit(levelDigits, kIslandDigitX, kNumbersY, level_.Island % 10, kNumberScale);
    // At most two digits, just as Island % 10 keeps the island to one digit.
    const int level = std::clamp(level_.Level, 0, 99);
    if (level < 10) {
        drawDigit(levelDigits, kLevelDigitsX, kNumbersY, level, kNumberScale);
    } else {
        const int first = level / 10;
        drawDigit(levelDigits, kLevelDigitsX, kNumbersY, first, kNumberScale);
        const int gap = first == 1 ? kNarrowOneGap : levelDigitWidth_ + kDigitGap;
        drawDigit(levelDigits, kLevelDigitsX + gap, kNumbersY, level % 10, kNumberScale);
    }

    drawPanelPart(Img("LevelSelPanelCaps"), kCaptionX, kCaptionY,
                  level_.Played ? kPlayedCaption : kNotPlayedCaption, angle, 1, 0.5f);
    if (level_.Played) {
        // Capped at 99:59. Example for 754 s: the minutes are 12, so 1 is drawn at 237 and 2 at
        // 248, the colon at 258, then 3 at 263 and 4 at 274. Minutes below 10 get no leading zero,
        // while the seconds always show two digits.
        const int seconds = std::clamp(level_.BestTime, 0, 99 * 60 + 59);
        const int minutes = seconds / 60;
        if (minutes >= 10) drawDigit(timeDigits, kMinutesX, kTimeY, minutes / 10, 1.0f);
        drawDigit(timeDigits, kMinutesX + timeDigitWidth_, kTimeY, minutes % 10, 1.0f);
        drawDigit(timeDigits, kColonX, kTimeY, kColonTile, 1.0f);
        drawDigit(timeDigits, kSecondsX, kTimeY, seconds % 60 / 10, 1.0f);
        drawDigit(timeDigits, kSecondsX + timeDigitWidth_, kTimeY, seconds % 10, 1.0f);
        // The medal value doubles as its tile. The first draw is a black shadow at alpha 110,
        // three pixels down and to the right, and the medal is drawn over it.
        if (level_.Medal != mdNone) {
            drawPanelPart(Img("LevelSelMedal"), kMedalX + kMedalShadowShift, kMedalY + kMedalShadowShift,
                          level_.Medal, angle, 1, 0.3f, 0, 0, 0, 110);
            drawPanelPart(Img("LevelSelMedal"), kMedalX, kMedalY, level_.Medal, angle, 1, 0.3f);
        }
    }
    drawPanelPart(Img("ObjectiveLogo"), kLogoX, kLogoY, ObjectiveTile(level_.Objective), angle, 1, 0.5f);
    // Only action and challenge levels get a kind caption.
    if (level_.LevelKind == lkAction || level_.LevelKind == lkChallenge)
        drawPanelPart(Img("LevelSelPanelCaps"), kKindCaptionX, kKindCaptionY,
                      level_.LevelKind == lkAction ? kActionCaption : kChallengeCaption, angle, 1, 0.5f);
}
