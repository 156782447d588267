/*
 * Presents the shop item that a level makes available, once for each island-level pair. HasPlant
 * and Announce find the level's item through UnlockedItemOf and share announced_, one flag per
 * pair; Announce restarts the panel and sets it Entering. Frame, called every frame, runs advance
 * then draw. The panel rises from below to a rest height while it fades in, and its three poppers
 * pop in one after another. It then waits ShowingTime while AutoHiding is on, and finally speeds
 * up off the top back to Idle. LoadSizes sets ShadowHeight, which the start and end positions use;
 * until LoadSizes runs, ShadowHeight is 0.
 */
#include "PlantAnnouncerClass.h"

#include "engine/GameRounding.h"
#include "engine/GlobalGameTextClass.h"
#include "engine/ImageTable.h"
#include "engine/OmegaImageList.h"
#include "engine/SharedGameTypes.h"

#include <algorithm>

namespace {

// Panel placement: the x the panel keeps and the y its rise stops at. The title and description
// positions are offsets from the panel's corner.
constexpr double kPanelX = 152, kPanelRestY = 55;
constexpr int kTitleAtX = 128, kTitleAtY = 55;
constexpr int kDescAtX = 144, kDescAtY = 95;

// Indexed by the item type's value, so the order must follow the enum; entry 0 stays empty for
// eiNone. Each entry gives the picture, its centre offset inside the panel, its scale and the name
// drawn under it.
constexpr TPlantDisplay kDisplays[kElowaIslandItemTypeCount] = {
    {},
    {"ElosPineTree1", 182, 138, 1.1f, "Pinie"},
    {"ElosPalmTree1", 185, 123, 0.9f, "Palme"},
    {"ElosSakuraTree2", 157, 125, 0.9f, "Sakurab\xE4ume"},
    {"ElosAppleTree1", 156, 128, 1.0f, "Apfelb\xE4ume"},
    {"ElosBigTree2", 151, 95, 0.74f, "Gro\xDF" "er Baum"},
    {"ElosBerryBush1", 188, 184, 1.0f, "Beeren B\xFCsche"},
    {"ElosYellowBush2", 170, 185, 1.0f, "Goldene B\xFCsche"},
    {"ElosFacedOakTree", 145, 69, 0.62f, "Majest\xE4tische Eiche"},
    {"ElosStandingRoot2", 211, 75, 0.64f, "Gigantische St\xE4ngel"},
    {"ElosZigzagTree1", 127, 111, 0.75f, "Zickzack B\xE4ume"},
    {"ElosRedFlowers", 120, 178, 0.88f, "Scharlachrote Bl\xFCten"},
    {"ElosPinkFurballs", 162, 152, 0.85f, "Rosa Blumen"},
    {"ElosSpottedRoot2", 120, 127, 0.88f, "Riesen Blumen"},
    {"ElosBonsai1", 176, 163, 1.0f, "Bonsai"},
    {"ElosMushroom1", 197, 174, 1.0f, "Pilze"},
    {"ElosBalloonCactus", 184, 131, 0.9f, "Kakteen"},
    {"ElosSunFlowers", 57, 167, 0.62f, "Sonnenblumen"},
    {"ElosCastleBase", 160, 151, 1.0f, "Schloss Fundament"},
    {"ElosCastleRoof", 185, 171, 1.0f, "Schloss Dach"},
    {"ElosBridgePath", 145, 79, 0.62f, "Br\xFC" "cke & Weg"},
    {"ElosCastleTower2", 179, 159, 1.0f, "Schloss T\xFCrme"},
    {"ElosCastleLogo", 219, 189, 1.2f, "Schloss Wappen"},
    {"ElosCastleFlag", 240, 182, 1.5f, "Schloss Fahnen"},
    {"ElosStone1", 161, 191, 1.0f, "Steine"},
    {"ElosPond", 159, 153, 1.0f, "Gartenteich"},
    {"ElosPinkButterfly", 228, 170, 1.5f, "Rosa Schmetterlinge"},
    {"ElosBlueButterfly", 228, 170, 1.5f, "Blaue Schmetterlinge"},
    {"ElosRainbow", 0, 43, 0.45f, "Regenbogen"},
    {"ElosSmallFairy", 190, 161, 1.0f, "Kleine Feen"},
};

// Sets the three pop parameters together. The constructor gives the picture the largest MaxRatio
// and the fastest steps, and the description the smallest.
void setUp(TSpritePopper& popper, float maxRatio, float upStep, float downStep)
{
    popper.MaxRatio = maxRatio;
    popper.UpStep = upStep;
    popper.DownStep = downStep;
}

}  // namespace

TPlantDisplay PlantDisplayOf(TElowaIslandItemType type)
{
    // Any type at or past the table's size gets the empty display instead of an entry.
    return type < kElowaIslandItemTypeCount ? kDisplays[type] : TPlantDisplay{};
}

TPlantAnnouncer::TPlantAnnouncer(TOmegaImageList& images, TGlobalGameText& globGameText, TPlaySound playSound)
    : images_(images), text_(globGameText), playSound_(std::move(playSound))
{
    setUp(title_, 1.1f, 0.035f, 0.02f);
    setUp(description_, 1.05f, 0.018f, 0.01f);
    setUp(image_, 1.15f, 0.05f, 0.03f);
    // Leaves the panel Idle and below its rest position until Announce.
    Reset();
}

bool TPlantAnnouncer::HasPlant(int island, int level) const
{
    if (UnlockedItemOf(island, level) == eiNone) return false;
    // True only for a level that has an item not yet announced. Island and level are 1-based, so
    // island 1 level 1 maps to flag 0.
    return !announced_[static_cast<std::size_t>(flagIndex(island, level))];
}

// Doesn't consult the announced flag itself; callers use HasPlant to skip items already shown. A
// level without an item leaves everything unchanged.
void TPlantAnnouncer::Announce(int island, int level)
{
    const TElowaIslandItemType type = UnlockedItemOf(island, level);
    if (type == eiNone) return;
    itemType_ = type;
    announced_[static_cast<std::size_t>(flagIndex(island, level))] = true;
    playSound_(Sfx("NotifyHigh"));
    // Restarts any panel in progress from below. display_ is set after this, and Reset leaves
    // display_ alone.
    Reset();
    display_ = PlantDisplayOf(type);
    if (OnPlantAnnounced) OnPlantAnnounced(*this, type);
    // Entering is set last, so the OnPlantAnnounced handler still sees the Idle phase.
    phase_ = TPhase::Entering;
}

void TPlantAnnouncer::Reset()
{
    phase_ = TPhase::Idle;
    x_ = kPanelX;
    y_ = 600 + 2 * ShadowHeight;
    moveStep_ = OrigMoveStep;
    alpha_ = 0;
    shadowSize_ = 0;
    shownTime_ = 0;
    title_.Reset();
    description_.Reset();
    image_.Reset();
}

void TPlantAnnouncer::LoadSizes()
{
    ShadowHeight = images_.TileSize(Img("ObjInfoShadow")).Height;
}

void TPlantAnnouncer::Frame()
{
    if (!Visible || phase_ == TPhase::Idle) return;
    advance();
    // advance may end the leaving phase, and then the panel's last frame is not drawn.
    if (phase_ != TPhase::Idle) draw();
}

void TPlantAnnouncer::advance()
{
    // The poppers run their own timing every frame, whatever the phase.
    title_.Update();
    description_.Update();
    image_.Update();
    switch (phase_) {
    // Alpha reaches 1 after 21 frames (21 × 0.048 ≥ 1) and the shadow after 19 frames. The step
    // grows by 6 per frame, giving 16, 22, 28…. With ShadowHeight 0 the panel covers the 545 px to
    // rest in 12 frames (10·12 + 3·12·13 = 588).
    case TPhase::Entering:
        alpha_ = std::min(alpha_ + 0.048f, 1.0f);
        shadowSize_ = std::min(shadowSize_ + 0.055f, 1.0f);
        moveStep_ += 6;
        y_ = std::max(y_ - moveStep_, kPanelRestY);
        if (alpha_ >= 1.0f && shadowSize_ >= 1.0f) phase_ = TPhase::Showing;
        // On each Entering frame at rest, the poppers are given delays of 1, 7 and 14 frame times,
        // so title, description and picture pop in that order.
        if (y_ == kPanelRestY) {
            title_.PopAfter(FrameTime);
            description_.PopAfter(7 * FrameTime);
            image_.PopAfter(14 * FrameTime);
        }
        break;
    case TPhase::Showing:
        // With AutoHiding off the timer never grows, so the panel stays up unless ShowingTime is 0
        // or less.
        if (AutoHiding) shownTime_ += FrameTime;
        if (shownTime_ >= ShowingTime) {
            phase_ = TPhase::Leaving;
            // The step is reset so the exit starts slowly. It then grows by 3 per frame.
            moveStep_ = OrigMoveStep;
            if (OnStartHiding) OnStartHiding(*this);
        }
        break;
    case TPhase::Leaving:
        moveStep_ += 3;
        // Fades out in 9 frames. The panel is gone once it is a whole shadow height above the top;
        // the return skips the popper alpha update.
        alpha_ = std::max(alpha_ - 0.12f, 0.0f);
        shadowSize_ = std::max(shadowSize_ - 0.04f, 0.0f);
        y_ -= moveStep_;
        if (y_ <= -ShadowHeight) {
            phase_ = TPhase::Idle;
            if (OnHidingComplete) OnHidingComplete(*this);
            return;
        }
        break;
    case TPhase::Idle: return;
    }
    // While leaving, every popper follows the panel's alpha. Otherwise a popper that has popped is
    // fully opaque, and one still waiting shows faintly, capped at 0.2, 0.1 or 0.3.
    const auto popperAlpha = [this](TSpritePopper& popper, float cap) {
        if (phase_ == TPhase::Leaving) popper.SetAlpha(alpha_);
        else popper.SetAlpha(popper.Popped() ? 1.0f : std::min(alpha_, cap));
    };
    popperAlpha(title_, 0.2f);
    popperAlpha(description_, 0.1f);
    popperAlpha(image_, 0.3f);
}

void TPlantAnnouncer::draw()
{
    const int x = RoundHalfEven(x_), y = RoundHalfEven(y_);
    // The shadow is drawn at twice shadowSize_, so it reaches double size when fully in, at most
    // 180 alpha.
    images_.DrawSmooth(Img("ObjInfoShadow"), x + ShadowHeight / 2, y, 0, 0.5f, 0, 2 * shadowSize_, 2 * shadowSize_,
                       255, 255, 255, RoundHalfEven(alpha_ * 180), 0);
    images_.DrawSmooth(Img("PlantAnnouncerTitle"), x + kTitleAtX, y + kTitleAtY, 0, 0.5f, 0.5f, title_.Ratio(),
                       title_.Ratio(), 255, 255, 255, RoundHalfEven(title_.Alpha() * 255), 0);
    images_.DrawSmooth(Img("PlantAnnouncerDesc"), x + kDescAtX, y + kDescAtY, 0, 0.5f, 0.5f, description_.Ratio(),
                       description_.Ratio(), 255, 255, 255, RoundHalfEven(description_.Alpha() * 255), 0);
    // The picture's size is the table scale times the popper's current ratio.
    const float scale = display_.Scale * image_.Ratio();
    const float imageAlpha = image_.Alpha();
    // A yellow copy, 3 px down and right, is drawn first with the blend variant as a glow behind
    // the picture.
    images_.DrawSmoothBlend(display_.Image, x + display_.OffsetX + 3, y + display_.OffsetY + 3, 0, 0.5f, 0.5f, scale,
                            scale, 255, 255, 0, RoundHalfEven(imageAlpha * 225), 0, 2);
    images_.DrawSmooth(display_.Image, x + display_.OffsetX, y + display_.OffsetY, 0, 0.5f, 0.5f, scale, scale, 255,
                       255, 255, RoundHalfEven(imageAlpha * 255), 0);
    // The name is centred on x + 280 using half its width, with a darker copy 3 px offset drawn
    // under it.
    const int w = text_.TextWidth(display_.Name, 4, 1.0f) / 2;
    text_.DrawText(x + 283 - w, y + 315, display_.Name, 1.0f, 0, RoundHalfEven(imageAlpha * 135), 0, 2);
    text_.DrawText(x + 280 - w, y + 312, display_.Name, 1.0f, 0, RoundHalfEven(imageAlpha * 225), 0, 0);
}
