// TFormMain: Vevi's lessons in the real game. The first island brings in one object a level,
// made common for that level until its lesson has come; each lesson is told by the event that
// shows its object first, once per player, in a balloon beside the fairy. The very first level
// guides the player's first clicks with an arrow, and a player stuck for long is offered a hint.
#include "MainForm.h"

#include "TutorialRecordBlocks.h"

#include "platform/InputCodes.h"
#include "ui/GameCursor.h"

#include <iterator>

namespace {

// The values the first island makes common, level by level. Kind 0 is put back by any of the
// level's lessons; at level 5 the broom comes back with its lesson, and the webs (which have no
// lesson there) stay frequent for the whole level.
enum class TBoosted : std::uint8_t {
    UniFruit, FruitBomb, MultiBubble, SpiderInterval, Broom, WebProb, MagicKey, WormInterval, Aerosol, Hammer
};
struct TIslandOneBoost {
    int Level;
    int Kind;
    TBoosted Value;
    int Boost;
};
constexpr TIslandOneBoost kIslandOneBoosts[] = {
    {1, 0, TBoosted::UniFruit, 15},       {2, 0, TBoosted::FruitBomb, 15}, {3, 0, TBoosted::MultiBubble, 15},
    {4, 0, TBoosted::SpiderInterval, 20}, {5, 1, TBoosted::Broom, 15},     {5, 2, TBoosted::WebProb, 6},
    {6, 0, TBoosted::MagicKey, 15},       {7, 0, TBoosted::WormInterval, 20}, {8, 0, TBoosted::Aerosol, 15},
    {9, 0, TBoosted::Hammer, 15},
};

// The lesson events by code: the level and kind each belongs to, and whether it puts the
// level's boosted value back (the guided clicks, the glass filling, the tube and the flower
// tips leave it).
struct TTrigger {
    int Level;
    int Kind;
    bool Restores;
};
constexpr TTrigger kTriggers[] = {
    {0, 0, false},   // no code 0
    {4, 1, true},    // 1 a spider wave comes
    {7, 1, true},    // 2 a worm wave comes
    {4, 2, true},    // 3 a spider spins a web
    {1, 1, false},   // 4 guided spot 1
    {1, 2, false},   // 5 guided spot 3
    {1, 3, false},   // 6 guided spot 5
    {2, 1, false},   // 7 the shuffle glass is full
    {6, 1, true},    // 8 a magic key reaches the wall
    {5, 1, true},    // 9 a broom reaches the wall
    {8, 1, true},    // 10 a spray reaches the wall
    {1, 4, true},    // 11 a fruit bubble appears
    {3, 1, true},    // 12 a fruit collector appears
    {2, 2, true},    // 13 a fruit bomb appears
    {9, 1, true},    // 14 a hammer appears
    {4, 3, false},   // 15 a fruit lands with the tube half full
    {7, 2, false},   // 16 a flower reaches its root
};
constexpr int kTriggerCount = static_cast<int>(std::size(kTriggers)) - 1;

// Guided spots 1, 3 and 5 start the first three lessons; after the eighth click the last one goes.
constexpr int kLessonSpots[][2] = {{1, 4}, {3, 5}, {5, 6}};
constexpr int kGuidedClicksDone = TTutorialClickHere::kSpotCount + 1;

constexpr TPoint kLevelBalloon{207, 126};
constexpr TPoint kIslandBalloon{424, 440};
constexpr int kFairyScreenMiddle = 450;   // a fairy left of it has the balloon on her right

int& boostedValue(TBoosted value, TGameBoard& board, TLevelHelperObjects& helpers)
{
    switch (value) {
    case TBoosted::UniFruit: return board.OneUniFruitEveryProb;
    case TBoosted::FruitBomb: return board.OneFruitBombEveryProb;
    case TBoosted::MultiBubble: return board.OneMultiBubbleEveryProb;
    case TBoosted::SpiderInterval: return helpers.Spiders.FruitsInterval;
    case TBoosted::Broom: return board.OneBroomEveryProb;
    case TBoosted::WebProb: return helpers.Spiders.OneWebEveryProb;
    case TBoosted::MagicKey: return board.OneMagicKeyEveryProb;
    case TBoosted::WormInterval: return helpers.Worms.FruitsInterval;
    case TBoosted::Aerosol: return board.OneAerosolEveryProb;
    case TBoosted::Hammer: break;
    }
    return board.OneHammerEveryProb;
}

int levelFileValue(TBoosted value, const TLevelData& level)
{
    switch (value) {
    case TBoosted::UniFruit: return level.UniFruitProb;
    case TBoosted::FruitBomb: return level.FruitBombProb;
    case TBoosted::MultiBubble: return level.BlasterProb;
    case TBoosted::SpiderInterval: return level.SpiderFruitsInterval;
    case TBoosted::Broom: return level.BroomProb;
    case TBoosted::WebProb: return level.WebProb;
    case TBoosted::MagicKey: return level.MagicKeyProb;
    case TBoosted::WormInterval: return level.WormFruitsInterval;
    case TBoosted::Aerosol: return level.AerosolProb;
    case TBoosted::Hammer: break;
    }
    return level.HammerProb;
}

}  // namespace

void TFormMain::createTutorial()
{
    tutorial_ = std::make_unique<TVeviTutorial>(images_);
    clickHere_ = std::make_unique<TTutorialClickHere>(images_);
    TVeviTutorial& tutorial = *tutorial_;
    TTutorialClickHere& clickHere = *clickHere_;
    RegisterTutorialBlocks(tutorial, recordOwners_);

    tutorial.OnFairyPosUpdateRequest = [this](TVeviTutorial&) { placeBalloonBesideFairy(); };
    TGameBoard& board = level_->Board.Board;
    tutorial.OnBalloonClose = [&board](TVeviTutorial&) { board.ClearNoMatchTimer(); };
    clickHere.BoardLeft = board.Left;
    clickHere.BoardTop = board.Top;
    clickHere.OnPointSpotIdxChange = [this](TTutorialClickHere&, int spot) {
        for (const auto& [lessonSpot, code] : kLessonSpots)
            if (spot == lessonSpot) tutorialTrigger(code);
        if (spot == kGuidedClicksDone) tutorial_->Close();
    };
    EntryPoints.GuidedClicksActive = [this] { return clickHere_->Active(); };
    EntryPoints.GuidedClickOnTarget = [this] { return clickHere_->OnTarget(); };

    helpers_->OnTutorialTrigger = [this](int code) { tutorialTrigger(code); };
    level_->Scoring.OnTutorialTrigger = [this](int code) { tutorialTrigger(code); };
    helpers_->OnTutorialDisplayingQuestion = [this](bool& displaying) { displaying = tutorial_->IsDisplaying(); };
    helpers_->OnHelpOfferQuestion = [this](bool& displaying) { displaying = tutorial_->IsHintOfferShowing(); };
    helperObjects_->Fairy.OnPerformMagicOrder = [this](TFairy&) { tutorial_->Close(); };

    board.OnFruitBubbleAdded = [this](TGameBoard&) { tutorialTrigger(11); };
    board.OnFruitBlasterAdded = [this](TGameBoard&) { tutorialTrigger(12); };
    board.OnFruitBombAdded = [this](TGameBoard&) { tutorialTrigger(13); };
    board.OnHammerAdded = [this](TGameBoard&) { tutorialTrigger(14); };
    board.OnObjectTileClick = [this](TGameBoard&) { clickHere_->Advance(); };
    board.OnNoMatchHint = [this](TGameBoard&) {
        const TFairy& fairy = helperObjects_->Fairy;
        if (fairy.Visible && fairy.State() != TFairy::fsAbsent) tutorial_->ShowHintOffer();
    };
    const auto timerReset = board.OnNoMatchTimerReset;
    board.OnNoMatchTimerReset = [this, timerReset](TGameBoard& sender) {
        if (timerReset) timerReset(sender);
        if (tutorial_->IsHintOfferShowing()) tutorial_->Close();
    };

    // A level starts with no balloon, placed for play until the fairy takes it.
    level_->Resets.Add("tutorial and its click marker",
                       [this] {
                           tutorial_->Reset();
                           placeBalloon(kLevelBalloon);
                           clickHere_->Stop();
                       },
                       [this] { return !tutorial_->IsDisplaying() && !clickHere_->Active(); });
}

// ---- Lessons ----

void TFormMain::tutorialTrigger(int code)
{
    if (code < 1 || code > kTriggerCount) return;
    if (!helperObjects_->Fairy.MayAnnounce()) return;
    const TTrigger& trigger = kTriggers[code];
    if (levelIsland_ != 1 || levelNumber_ != trigger.Level) return;
    // A player who has turned the lessons off still gets the level's usual values back.
    tutorial_->ShowForEvent(levelIsland_, trigger.Level, trigger.Kind);
    if (trigger.Restores) restoreIslandOneBoost(trigger.Level, trigger.Kind);
}

void TFormMain::applyIslandOneBoosts(int level)
{
    TGameBoard& board = level_->Board.Board;
    for (const TIslandOneBoost& boost : kIslandOneBoosts)
        if (boost.Level == level) boostedValue(boost.Value, board, *helperObjects_) = boost.Boost;
}

void TFormMain::restoreIslandOneBoost(int level, int kind)
{
    TGameBoard& board = level_->Board.Board;
    for (const TIslandOneBoost& boost : kIslandOneBoosts)
        if (boost.Level == level && (boost.Kind == 0 || boost.Kind == kind))
            boostedValue(boost.Value, board, *helperObjects_) = levelFileValue(boost.Value, levelRecord_);
}

// ---- The balloon's place ----

void TFormMain::placeBalloon(TPoint pointer)
{
    tutorial_->Left = pointer.X;
    tutorial_->BottomBalloonPointerPos = pointer.Y;
    tutorial_->BalloonDir = mdLeft;
}

void TFormMain::placeBalloonBesideFairy()
{
    TPoint anchor;
    int pose = 0;
    helperObjects_->Fairy.BalloonAnchor(anchor, pose);
    TVeviTutorial& tutorial = *tutorial_;
    tutorial.Left = anchor.X;
    tutorial.BottomBalloonPointerPos = anchor.Y + 47;
    if (pose == 1) {
        tutorial.Left -= 11;
        tutorial.BottomBalloonPointerPos -= 22;
    }
    const bool fairyOnLeft = anchor.X < kFairyScreenMiddle;
    tutorial.Left += fairyOnLeft ? 72 : -194;
    tutorial.BalloonDir = fairyOnLeft ? mdLeft : mdRight;
}

// ---- The level ----

void TFormMain::tutorialAtObjectiveHiding()
{
    if (!tutorial_->Enabled || levelIsland_ != 1 || levelNumber_ != 1 || tutorial_->IsShown(1, 1, 1)) return;
    level_->Board.Board.ApplyTutorialPreset();
    clickHere_->Start();
}

void TFormMain::tutorialClose()
{
    tutorial_->Close();
    clickHere_->Stop();
}

void TFormMain::tutorialPaused(bool paused)
{
    tutorial_->Visible = !paused;
    clickHere_->Visible = !paused;
}

bool TFormMain::guidedClicksActive() const
{
    return EntryPoints.GuidedClicksActive && EntryPoints.GuidedClicksActive();
}

bool TFormMain::guidedClickOnTarget() const
{
    return EntryPoints.GuidedClickOnTarget && EntryPoints.GuidedClickOnTarget();
}

bool TFormMain::tutorialMouseDown(int x, int y, int button)
{
    if (button == kMouseLeft && tutorial_->MouseDown(x, y)) return true;
    // The press itself must be on the pointed tile, wherever the pointer last moved.
    clickHere_->Hover(x, y);
    return false;
}

void TFormMain::tutorialMouseMove(int x, int y)
{
    if (tutorial_->MouseMove(x, y)) cursorToShow_ = crHandPoint;
    if (clickHere_->Hover(x, y)) cursorToShow_ = crHandPoint;
}

void TFormMain::drawTutorialLayer()
{
    tutorial_->Frame();
    clickHere_->Frame();
    drawScreenDustLayer();
}

// ---- The heroine's island ----

void TFormMain::tutorialIslandEntered()
{
    tutorial_->Reset();
    tutorial_->Visible = true;
    placeBalloon(kIslandBalloon);
    tutorial_->ShowIslandEntry(0);
}

void TFormMain::tutorialShopOpened() { tutorial_->Close(); }

void TFormMain::tutorialShopClosed()
{
    tutorial_->Visible = true;
    placeBalloon(kIslandBalloon);
    tutorial_->ShowIslandEntry(1);
}

bool TFormMain::tutorialBalloonDisplaying() const { return tutorial_->IsDisplaying(); }

bool TFormMain::tutorialIslandMouseDown(int x, int y, int button)
{
    return button == kMouseLeft && tutorial_->MouseDown(x, y);
}

void TFormMain::tutorialIslandMouseMove(int x, int y)
{
    if (tutorial_->MouseMove(x, y)) cursorToShow_ = crHandPoint;
}

void TFormMain::drawTutorialOnIsland() { tutorial_->Frame(); }
