// TFormMain: the level being played. Its picture is one table of layers, back to front; the
// player's mouse reaches the board only through the gate below; the warnings of the clock
// and of a board without moves.
#include "MainForm.h"

#include "engine/ImageTable.h"
#include "engine/OmegaImageList.h"

#include <algorithm>

struct TFormMain::TLevelLayer {
    const char* Name;
    void (TFormMain::*Draw)();   // none for a layer whose objects other parts of the game bring
};

// The level picture, back to front. Rows without a routine are the places of objects still to
// come, so they slot in where they belong.
const std::array<TFormMain::TLevelLayer, 25> TFormMain::levelLayers_ = {{
    {"pulse of the specials (stepped by the level board as its frame begins)", nullptr},
    {"money panel slide", &TFormMain::updateLevelMoneyPanel},
    {"island background", &TFormMain::drawLevelBackground},
    {"bounce dust and small fairies, layer 1", &TFormMain::drawInGameFairiesBack},
    {"fairy dust and the fairy, behind the board", &TFormMain::drawFairyBackLayer},
    {"board", &TFormMain::drawBoardLayer},
    {"locker filler, lost board, shuffle-away, lockers-away, opening lockers (with the board)", nullptr},
    {"global shine (with the board)", nullptr},
    {"progress tube, fruit gather", &TFormMain::drawMetersLayer},
    {"bosses, monster aura, KO stars", &TFormMain::drawBossLayer},
    {"flower collection", &TFormMain::drawFlowerCollection},
    {"fairy dust and the fairy, in front", &TFormMain::drawFairyFrontLayer},
    {"board effects, pests, locker frames", &TFormMain::drawBoardEffectsLayer},
    {"main comment, island butterflies, second comment", &TFormMain::drawCommentsLayer},
    {"bounce dust and small fairies, layer 2", &TFormMain::drawInGameFairiesMiddle},
    {"money effect, combos", &TFormMain::drawMoneyEffectsLayer},
    {"level timer, tube bubbles, absorbed energy", &TFormMain::drawTimerLayer},
    {"side panel", &TFormMain::drawSidePanelLayer},
    {"money panel", &TFormMain::drawLevelMoneyLayer},
    {"bounce dust and small fairies, layer 3", &TFormMain::drawInGameFairiesFront},
    {"tool in hand", &TFormMain::drawToolInHandLayer},
    {"flowing tool icons", &TFormMain::drawFlowingToolsLayer},
    {"pause sign", &TFormMain::drawPauseSign},
    {"tutorial, click marker, screen dust", &TFormMain::drawTutorialLayer},
    {"confetti", &TFormMain::drawConfettiLayer},
}};

void TFormMain::mainGameFrame()
{
    for (const TLevelLayer& layer : levelLayers_)
        if (layer.Draw) (this->*layer.Draw)();
    // A due round clear runs here, after the board and every handler of this frame have
    // returned; one that comes while the objective panel still shows waits for play to begin.
    if (scene_.Value() == gsMainGame && level_->Scoring.TakeRoundClearDue()) roundClear();
}

void TFormMain::levelPicture()
{
    if (bonusStageRunning()) bonusStageFrame();
    else mainGameFrame();
}

void TFormMain::roundClearFrame() { mainGameFrame(); }

void TFormMain::timeUpFrame() { mainGameFrame(); }

// ---- The layers ----

void TFormMain::updateLevelMoneyPanel() { panels_.LevelMoney.Update(); }

void TFormMain::drawLevelBackground()
{
    loader_->DrawLateImage(kGameBackgroundImages.Name(state_.GameBackgroundIdx), 0, 0);
}

void TFormMain::drawBoardLayer()
{
    // Hidden while paused: the board and everything moving on it stand still.
    if (levelBoardVisible_) level_->Board.Frame();
}

void TFormMain::drawMetersLayer()
{
    level_->Progress.Frame();
    level_->Gather.Frame();
}

void TFormMain::drawFlowerCollection() { level_->Flowers.Frame(); }

void TFormMain::drawBoardEffectsLayer()
{
    helpers_->FrameEnemies();
    level_->Frames.Frame();
    level_->FrameEffect.Frame();
    level_->NewFlower.Frame();
    drawFlowerButterflies();
}

void TFormMain::drawCommentsLayer()
{
    comment_->Frame();
    drawLevelButterflies();
    level_->SecondComment.Frame();
}

void TFormMain::drawMoneyEffectsLayer()
{
    level_->MoneyEffect.Frame();
    level_->Combos.Frame();
}

void TFormMain::drawTimerLayer()
{
    level_->Timer.Frame();
    drawTubeBubbles();
    drawAbsorbedEnergy();
}

void TFormMain::drawSidePanelLayer()
{
    TLevelObjects& level = *level_;
    level.SidePanel.Update();
    if (level.SidePanel.Phase() == TGameMenuWindow::TPhase::Hidden) return;
    const TWindowPos at = level.SidePanel.Position();
    level.SidePanel.Draw();
    if (TImageListItem* digits = images_.Find(Img("LevelInfoDigit"))) {
        // The island's digit in gold, the level's number in white beside it.
        digits->DrawColor(at.X + kIslandDigitAtX, at.Y + kLevelDigitsAtY, 0, 0, 0, 1, 1, 255, 214, 90, 255,
                          levelIsland_ % 10, 0);
        const std::string number = std::to_string(levelNumber_);
        for (std::size_t i = 0; i < number.size(); ++i)
            digits->Draw(at.X + kLevelDigitAtX + static_cast<int>(i) * digits->TileWidth(), at.Y + kLevelDigitsAtY,
                         number[i] - '0');
    }
    level.ObjectiveLogo.Draw();
    helpers_->FrameSidePanel();
    level.Score.Frame();
    level.MenuButton.Draw();
}

void TFormMain::drawLevelMoneyLayer() { drawMoneyPanel(panels_.LevelMoney); }

void TFormMain::drawPauseSign()
{
    if (!state_.Paused) return;
    TValueUpDown& alpha = level_->PauseSignAlpha;
    alpha.Step();
    if (TImageListItem* sign = images_.Find(Img("Paused")))
        sign->DrawColor(kPauseSignX, kPauseSignY, 0, 0, 0, 1, 1, 255, 255, 255, std::min(alpha.RoundedValue(), 255), 0,
                        0);
}

void TFormMain::drawScreenDustLayer() { screenDust_->Frame(); }

// ---- The player's mouse ----

// The controller's side of the board's gate (the board adds its own blows, blasts and
// shuffles): no tool carried or busy, the board to be seen, and the guided clicks, when on,
// pointing at the tile.
bool TFormMain::boardGateOpen() const
{
    if (guidedClicksActive() && !guidedClickOnTarget()) return false;
    return !toolCarriedOrBusy() && !state_.Paused;
}

void TFormMain::MainGameMouseDown(int x, int y, int button)
{
    if (tutorialMouseDown(x, y, button)) return;
    if (comment_->CommentType() == coGo && comment_->IsWaving()) comment_->FinishWaving();
    level_->MenuButton.MouseDown(x, y, button);
    levelHelpersMouseDown(x, y, button);
    if (scene_.Value() != gsMainGame) return;
    // While the clicks are guided, the right button would clear the selection they lead to.
    if (guidedClicksActive() && button == kMouseRight) return;
    level_->Board.MouseDown(x, y, button);
}

void TFormMain::MainGameMouseMove(int x, int y)
{
    level_->MenuButton.MouseMove(x, y, cursorToShow_);
    levelHelpersMouseMove(x, y);
    // Dragging over a neighbour acts as the second click of a swap, through the gate.
    if (!toolCarriedOrBusy()) level_->Board.MouseMove(x, y);
    tutorialMouseMove(x, y);
}

void TFormMain::MainGameMouseUp(int x, int y, int button)
{
    level_->Board.MouseUp(button);
    level_->MenuButton.MouseUp(x, y, button);
    levelHelpersMouseUp(x, y, button);
}

// ---- Warnings during play ----

void TFormMain::timeRunningOut()
{
    comment_->ShowComment(coTimeRunningOut);
    music_->Request(mkTimeRun);
}

void TFormMain::noMoreMoves()
{
    // The shuffle follows by itself; the frames fly out and back in around it.
    if (state_.RoundOver) return;
    comment_->ShowComment(coNoMoreMoves);
}
