// TFormMain: level selection. The island's levels as dots on their trail, the sign that tells
// about the picked one, and the buttons back to the map and into the level.
#include "MainForm.h"

#include "engine/ImageTable.h"
#include "progression/PlantAnnouncerClass.h"

namespace {

// The general shine is placed here each time level selection opens; it is the same spot the map
// uses for its corner shine.
constexpr int kPlayShineX = 679, kPlayShineY = 505;
// The medal's shine on the sign is smaller than behind the result's medal.
constexpr float kSignMedalShineScale = 0.6f;
// Spot for the medal shine while the result shows, set by placeMedalShineForResult; on the sign
// the shine follows the panel's medal centre instead.
constexpr int kResultMedalShineX = 350, kResultMedalShineY = 188;

}  // namespace

void TFormMain::showIslandOnLevelSelection()
{
    // Builds the trail from the selected island's dot slots. Slots without a dot are skipped, so
    // the trail stays packed: if only slots 1, 2 and 4 exist, it holds three entries in that
    // order.
    const TLevelDots& dots = *levelDots_;
    const int island = dots.IslandIdx();
    // Fixed buffer of kLevelSlotCount entries; only the first count are filled and handed on.
    std::array<TTrailDot, kLevelSlotCount> trail{};
    std::size_t count = 0;
    for (int level = 1; level <= kLevelSlotCount; ++level) {
        const TLevelDot& dot = dots.Dot(island, level);
        if (dot.Exists)
            trail[count++] = {{dot.X, dot.Y}, dot.Objective == goBeatMonster,
                              PlantDisplayOf(UnlockedItemOf(island, level)).Image, dot.Played};
    }
    // Island indices start at 1 and island kinds at 0: island 1 gives kind 0. The same shift is
    // used for the figures and the island logo.
    levelSelPlants_->IslandKind = static_cast<TIslandKind>(island - 1);
    // The span covers only the filled entries, never the unused tail of the buffer.
    levelSelPlants_->SetDots(std::span<const TTrailDot>(trail.data(), count));
}

void TFormMain::fillLevelInfoPanel()
{
    const TLevelDots& dots = *levelDots_;
    // Runs when level selection opens and on each dot click made while the scene is level
    // selection.
    levelInfoPanel_->SetLevel({dots.IslandIdx(), dots.SelIslandLevelIdx(), dots.SelObjective(), dots.SelPlayed(),
                               dots.SelBestTime(), dots.SelMedal(), dots.SelLevelKind()});
    // Only a completed level has a medal to shine behind.
    const TPoint medal = levelInfoPanel_->MedalCenter();
    // The shine is centred on the medal even when it does not start, so a later start needs no
    // move; OnPanelPosUpdate keeps it there while the panel slides.
    medalShine_->PlaceCentre(medal.X, medal.Y);
    // A played level with mdNone and a level never played both stop the shine.
    if (dots.SelPlayed() && dots.SelMedal() != mdNone) {
        medalShine_->MedalKind = dots.SelMedal();
        medalShine_->Start(kSignMedalShineScale);
    } else {
        medalShine_->Stop();
    }
}

void TFormMain::enterLevelSelObjects()
{
    // The trail is built first, then the sign is reset, filled and slid in, so it arrives already
    // showing the selected level.
    showIslandOnLevelSelection();
    levelInfoPanel_->Reset();
    fillLevelInfoPanel();
    levelInfoPanel_->SlideIn();
    generalShine_->Place(kPlayShineX, kPlayShineY);
    generalShine_->Start();
    placeFiguresForLevelSel(static_cast<TIslandKind>(levelDots_->IslandIdx() - 1));
}

void TFormMain::levelInfoPanelSlideUp()
{
    levelInfoPanel_->SlideOut();
}

void TFormMain::placeMedalShineForResult()
{
    // Takes the medal shine off the sign; fillLevelInfoPanel and the panel's position callback put
    // it back on the sign's medal.
    medalShine_->Place(kResultMedalShineX, kResultMedalShineY);
}

void TFormMain::levelSelFrame()
{
    // Panels move first, so the buttons are placed from this frame's positions before anything is
    // drawn.
    for (TPanelMover* panel : {&panels_.IslandLogo, &panels_.CornerLeft, &panels_.CornerRight, &panels_.Shortcut})
        panel->Update();
    const TWindowPos left = panels_.CornerLeft.Position(), right = panels_.CornerRight.Position();
    const TWindowPos logo = panels_.IslandLogo.Position(), shortcut = panels_.Shortcut.Position();
    mapButtons_->PlaceOnLevelSelCorners(left, right);
    mapButtons_->PlaceOnShortcutPanel(shortcut);

    // Drawn back to front: backgrounds, plants, dots and logo, then the sign with its medal shine,
    // the figures, the corner panels, the buttons over them, and screen dust last.
    loader_->DrawLateImage(Img("LevelSelBG"), 0, 0);
    islandClouds_->Frame();
    images_.DrawSmooth(Img("LevelSelBGTop"), 0, 0, 0, 0, 0, 1, 1, 255, 255, 255, 255, 0);
    levelSelPlants_->Frame();
    levelDots_->Frame();
    images_.DrawSmooth(Img("IslandLogo"), logo.X, logo.Y, 0, 0, 0, 1, 1, 255, 255, 255, 255,
                       levelDots_->IslandIdx() - 1);
    levelInfoPanel_->Frame();
    medalShine_->Frame();
    levelSelFiguresFrame();
    images_.DrawSmooth(Img("CornerLeftPanel"), left.X, left.Y, 0, 0, 0, 1, 1, 255, 255, 255, 255, 0);
    images_.DrawSmooth(Img("CornerRightPanel"), right.X, right.Y, 0, 0, 0, 1, 1, 255, 255, 255, 255, 0);
    mapButtons_->LevelSelMap.Draw();
    mapButtons_->LevelSelPlay.Draw();
    generalShine_->Frame();
    // The shortcut's panel comes with its button, which the heroine's island shows.
    if (mapButtons_->Shortcut.Visible) {
        // The button is drawn before its panel image, so the panel lies over it.
        mapButtons_->Shortcut.Draw();
        images_.DrawSmooth(Img("ElosShortcutPanel"), shortcut.X, shortcut.Y, 0, 0, 0, 1, 1, 255, 255, 255, 255, 0);
    }
    screenDust_->Frame();
}

void TFormMain::levelSelMouseDown(int x, int y, int button)
{
    // A click that changes the scene stops the remaining buttons and the dots from getting it as
    // well.
    const TGameSceneValues scene = scene_.Value();
    for (TGameButton* control : mapButtons_->LevelSelScene())
        if (scene_.Value() == scene) control->MouseDown(x, y, button);
    if (scene_.Value() == scene) levelDots_->MouseDown(x, y, button);
}

void TFormMain::levelSelMouseMove(int x, int y)
{
    // Moves are not gated by scene: every control and the dots get each move, and each may set
    // cursorToShow_.
    for (TGameButton* control : mapButtons_->LevelSelScene()) control->MouseMove(x, y, cursorToShow_);
    levelDots_->MouseMove(x, y, cursorToShow_);
}

void TFormMain::levelSelMouseUp(int x, int y, int button)
{
    // Same scene guard as for mouse down; the dots take no mouse up.
    const TGameSceneValues scene = scene_.Value();
    for (TGameButton* control : mapButtons_->LevelSelScene())
        if (scene_.Value() == scene) control->MouseUp(x, y, button);
}
