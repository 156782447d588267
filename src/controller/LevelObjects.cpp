/*
 * Keeps a list of named reset and idle checks for one level, and builds the level's board,
 * scoring, side panel, result window and in-game menu from the shared images, text and sound. The
 * scoring is given references to the displays it drives and is joined to the board and its move
 * pipeline. The three windows get their images and slide positions up front. The Place methods
 * then set each child object as an offset from its window's top-left, so the children follow the
 * window as it slides.
 */
#include "LevelObjects.h"

#include "engine/ImageTable.h"

// Entries stay in the order they are added and names are not checked, so a name added twice can
// show up twice in Busy.
void TLevelResetList::Add(std::string_view name, std::function<void()> reset, std::function<bool()> isIdle)
{
    entries_.push_back({name, std::move(reset), std::move(isIdle)});
}

void TLevelResetList::ResetAll() const
{
    // Runs each reset in the order the entries were added.
    for (const TEntry& entry : entries_) entry.Reset();
}

std::vector<std::string_view> TLevelResetList::Busy() const
{
    // Collects the names of entries whose idle check returns false; the list is empty when every
    // entry is idle.
    std::vector<std::string_view> busy;
    for (const TEntry& entry : entries_)
        if (!entry.IsIdle()) busy.push_back(entry.Name);
    return busy;
}

TLevelObjects::TLevelObjects(TOmegaImageList& images, TGlobalGameText& text, const TPlaySound& playSound,
                             TJackpotScore& money, TControllerState& state, TLevelTrophies& trophies)
    : Board(images, playSound)
    , Timer(images)
    , Progress(images)
    , Gather(images)
    , Flowers(images)
    , NewFlower(images)
    , Score(images)
    , Combos(images)
    , MoneyEffect(images)
    , Medal(images, text)
    , Stats(images, text)
    , Frames(images)
    , FrameEffect(images)
    , ObjectiveLogo(images)
    , ObjectiveInfo(images)
    , SecondComment(images)
    , Scoring(TLevelScoringParts{Timer, Progress, Gather, Flowers, NewFlower, Score, money, Combos, MoneyEffect, Medal,
                                 Stats, Frames, FrameEffect, ObjectiveLogo, SecondComment},
              state, trophies)
    , SidePanel(images)
    , MenuButton(images, playSound)
    , ResultWindow(images)
    , ResultOK(images, playSound)
    , InGameMenu(images)
    , Resume(images, playSound)
    , Restart(images, playSound)
    , Options(images, playSound)
    , Help(images, playSound)
    , ToMap(images, playSound)
{
    // The scoring and four of its displays use the same sound callback that the constructor was
    // given.
    Scoring.PlaySound = playSound;
    Score.PlaySound = playSound;
    Gather.PlaySound = playSound;
    Combos.PlaySound = playSound;
    Stats.PlaySound = playSound;
    // Hooks the scoring to the board's own board and its move pipeline.
    Scoring.Connect(Board.Board, Board.Pipeline);

    SidePanel.WindowImg = Img("LeftPanel");
    // The panel shows at 0,0 and hides at kSidePanelHiddenX on the same row, moving 3 per step.
    // Its show direction is to the right.
    SidePanel.Left = 0;
    SidePanel.Top = 0;
    SidePanel.HidingXPos = kSidePanelHiddenX;
    SidePanel.HidingYPos = 0;
    SidePanel.MoveStep = 3;
    SidePanel.ShowDir = sdToRight;
    MenuButton.ImageName = Img("InGameMenuButton");

    ResultWindow.WindowImg = Img("StageResultWindow");
    // The window's shown and hidden X are the same, so it slides only vertically. Once shown, its
    // timer fires the window's event after kResultCloseMs.
    ResultWindow.Left = kResultWindowX;
    ResultWindow.Top = kResultWindowY;
    ResultWindow.HidingXPos = kResultWindowX;
    ResultWindow.HidingYPos = kResultWindowHiddenY;
    ResultWindow.MoveStep = 20;
    ResultWindow.ShowDir = sdToDown;
    ResultWindow.ShownTimerEnabled = true;
    ResultWindow.ShownTimeToTriggerEvent = kResultCloseMs;
    ResultOK.ImageName = Img("WindowOKButton");

    InGameMenu.WindowImg = Img("InGameMenuWindow");
    // The menu follows the same vertical-only slide as the result window.
    InGameMenu.Left = kInGameMenuX;
    InGameMenu.Top = kInGameMenuY;
    InGameMenu.HidingXPos = kInGameMenuX;
    InGameMenu.HidingYPos = kInGameMenuHiddenY;
    InGameMenu.MoveStep = kInGameMenuStep;
    InGameMenu.ShowDir = sdToDown;
    Resume.ImageName = Img("InGameResumeButton");
    Restart.ImageName = Img("InGameRestartButton");
    Options.ImageName = Img("InGameOptionsButton");
    Help.ImageName = Img("InGameHelpButton");
    ToMap.ImageName = Img("InGameToMapButton");

    // Opaque most of the time, dipping briefly.
    PauseSignAlpha.SetUp(100, 600, 14, 14);
}

void TLevelObjects::LoadSizes()
{
    Board.LoadSizes();
    Scoring.LoadSizes();
    ObjectiveInfo.LoadSizes();
    // After the board, scoring and objective info, each of the seven buttons loads its own size.
    for (TGameButton* button : {&MenuButton, &ResultOK, &Resume, &Restart, &Options, &Help, &ToMap}) button->LoadSize();
}

void TLevelObjects::PlaceOnSidePanel(TWindowPos at)
{
    // Adding offsets to the panel's position keeps the score, logo and menu button moving with the
    // panel.
    Score.Left = at.X + kScoreAtX;
    Score.Top = at.Y + kScoreAtY;
    ObjectiveLogo.Left = at.X + kObjectiveLogoAtX;
    ObjectiveLogo.Top = at.Y + kObjectiveLogoAtY;
    MenuButton.SetPos(at.X + kMenuButtonAtX, at.Y + kMenuButtonAtY);
}

void TLevelObjects::PlaceOnResultWindow(TWindowPos at)
{
    Medal.Left = at.X + kMedalAtX;
    Medal.Top = at.Y + kMedalAtY;
    Stats.Left = at.X + kStatsAtX;
    Stats.Top = at.Y + kStatsAtY;
    ResultOK.SetPos(at.X + kOkButtonAtX, at.Y + kOkButtonAtY);
}

void TLevelObjects::PlaceOnInGameMenu(TWindowPos at)
{
    const std::array<TGameButton*, 5> buttons = InGameMenuButtons();
    // Only the first four buttons are stacked. For example, Help (i = 3) sits at at.Y +
    // kInGameMenuButtonAtY + 3 * kInGameMenuButtonGap. ToMap, the fifth button, gets its own Y.
    for (int i = 0; i < 4; ++i)
        buttons[static_cast<std::size_t>(i)]->SetPos(at.X + kInGameMenuButtonAtX,
                                                     at.Y + kInGameMenuButtonAtY + kInGameMenuButtonGap * i);
    ToMap.SetPos(at.X + kInGameMenuButtonAtX, at.Y + kInGameMenuToMapAtY);
}

std::array<TGameButton*, 5> TLevelObjects::InGameMenuButtons()
{
    // PlaceOnInGameMenu relies on this order, so reordering changes which buttons are stacked.
    return {&Resume, &Restart, &Options, &Help, &ToMap};
}
