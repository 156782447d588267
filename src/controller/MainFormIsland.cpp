// TFormMain: the heroine's island. Her purchases on it (also behind the main menu), her
// balloon and progress tube, the way in from the map, level selection and the story, the way
// back by the same road, and what levels bring to it: unlocked items and the plant announcer.
#include "MainForm.h"

#include "IslandRecordBlocks.h"
#include "engine/ImageTable.h"

#include <algorithm>

namespace {

// The general shine beside the left corner panel: the panel's rest place + (11, -17).
constexpr int kIslandShineX = 11, kIslandShineY = 502;
// How long, after returning from the story, the heroine waits before thanking the player.
constexpr int kHeroineThanksWaitMs = 1000;
constexpr int kIslandLogoTile = 5;
// Number of particles in one purchase burst.
constexpr int kPurchaseDustCount = 24;
constexpr int kHeroineLeft = 335, kHeroineTop = 484;
// Vevi's horizontal range is given relative to the heroine: with the heroine at 335 in the menu,
// Vevi moves between 295 and 381 at a top of 470.
constexpr int kVeviLeftOfHer = -40, kVeviRightOfHer = 46, kVeviTop = 470, kVeviAboveHer = 14;
// In level selection the heroine stands this far up and to the left of the trail's first dot,
// before clamping.
constexpr int kLevelSelHeroineShiftX = -48, kLevelSelHeroineShiftY = -30;

}  // namespace

// ---- Start-up ----

void TFormMain::createIslandObjects()
{
    // The island is created before it is wired. RegisterIslandBlocks receives
    // switchIslandCreatures as its callback.
    island_ = std::make_unique<TIslandScene>(images_, *text_, TPlaySound(*sfx_));
    wireIsland();
    wireShop();
    RegisterIslandBlocks(*island_, recordOwners_, [this] { switchIslandCreatures(); });
    // Lets other parts of the game enter the island without reaching into TFormMain.
    EntryPoints.EnterElowaIsland = [this] { GoToScene(gsElowaIsland); };
}

void TFormMain::wireIsland()
{
    TIslandScene& island = *island_;
    // The balloon asks about a whole item type; the shop answers with three flags: whether any
    // item of the type is unlocked, whether any is bought, and whether all are bought.
    island.Balloon.OnItemStatusQuestion = [this](TElowaBalloon&, TElowaIslandItemType type, bool& unlocked,
                                                 bool& anyBought, bool& allBought) {
        const TShopItemList& shop = island_->Shop;
        unlocked = shop.AnyOfTypeUnlocked(type);
        anyBought = shop.AnyOfTypeBought(type);
        allBought = shop.AllOfTypeBought(type);
    };
    // Once the plant announcer has hidden, a bonus stage starts if there is one; otherwise the
    // level moves on to its next destination.
    island.Announcer.OnHidingComplete = [this](TPlantAnnouncer&) {
        if (!startBonusStage()) levelNextDestination();
    };
    island.ShopButton.OnClick = [this](TGameButton&) { openShop(); };
    island.Play.OnClick = [this](TGameButton&) { islandPlayClick(); };
}

void TFormMain::registerIslandResets(TLevelResetList& list)
{
    // Added to the level's reset list as a pair: how to reset the announcer, and how to tell that
    // it is idle.
    list.Add("plant announcer", [this] { island_->Announcer.Reset(); }, [this] { return island_->Announcer.IsIdle(); });
}

void TFormMain::loadIslandImageSizes()
{
    island_->LoadShopSizes();
    island_->LoadIslandSizes();
}

// ---- The way in and out ----

void TFormMain::enterElowaIslandObjects(TGameSceneValues oldScene)
{
    TIslandScene& island = *island_;
    // Image sizes are loaded again on every entry to the island.
    loadIslandImageSizes();
    generalShine_->Place(kIslandShineX, kIslandShineY);
    generalShine_->Start();
    tutorialIslandEntered();
    placeFiguresForMenu();
    heroineIdle(0);
    closeHeroineBalloon();
    island.Objects.StopHighlight();
    confetti_->Reset();
    // A value of -1 means no thanks is pending. Coming from the story, a one-second countdown
    // starts and the progress refresh is skipped; from anywhere else the tube and balloon are
    // refreshed at once.
    heroineThanksWaitMs_ = -1;
    heroineSpeechWaits_ = false;
    if (oldScene == gsStory) heroineThanksWaitMs_ = kHeroineThanksWaitMs;
    else refreshIslandProgressAndBalloon();
}

void TFormMain::islandPlayClick()
{
    // Return mode 2 leads to level selection; any other value leads to the map.
    GoToScene(state_.IslandReturnMode == 2 ? gsLevelSel : gsMap);
}

// ---- The island scene ----

void TFormMain::updateIslandPanels()
{
    // The panels are updated first, because the corner objects and the tube are placed from their
    // new positions.
    for (TPanelMover* panel : {&panels_.IslandLogo, &panels_.MapMoney, &panels_.CornerLeft, &panels_.CornerRight,
                               &panels_.IslandProgress})
        panel->Update();
    island_->PlaceOnCorners(panels_.CornerLeft.Position(), panels_.CornerRight.Position());
    const TWindowPos tube = panels_.IslandProgress.Position();
    island_->Tube.Left = tube.X;
    island_->Tube.Top = tube.Y;
}

void TFormMain::elowaIslandFrame()
{
    updateIslandPanels();
    // The flag is true only while the backdrop is drawn, so the island objects' highlight appears
    // in this scene and not when the same objects are drawn behind the menu or the shop.
    drawingIslandScene_ = true;
    islandBackdrop();
    drawingIslandScene_ = false;
    drawIslandSceneParts();
    drawTutorialOnIsland();
}

void TFormMain::drawIslandSceneParts()
{
    TIslandScene& island = *island_;
    // The countdown fires once. With 1000 ms and 20 ms frames, the 50th frame leaves 0, which is
    // not yet below zero; the 51st reaches -20, and the heroine thanks the player. After that the
    // value stays negative.
    if (heroineThanksWaitMs_ >= 0) {
        heroineThanksWaitMs_ -= FrameTime;
        if (heroineThanksWaitMs_ < 0) island.Balloon.Thank();
    }
    // A progress speech that was held back while the tutorial balloon was showing is spoken as
    // soon as that balloon is gone.
    if (heroineSpeechWaits_ && !tutorialBalloonDisplaying()) {
        heroineSpeechWaits_ = false;
        island.Balloon.ProgressSpeech(island.Tube.Stage());
    }
    islandFiguresFrame();
    scoringDust_->Frame();
    const TWindowPos logo = panels_.IslandLogo.Position();
    images_.DrawSmooth(Img("IslandLogo"), logo.X, logo.Y, 0, 0, 0, 1, 1, 255, 255, 255, 255, kIslandLogoTile);
    drawMoneyPanel(panels_.MapMoney);
    island.Tube.Frame();
    const TWindowPos left = panels_.CornerLeft.Position(), right = panels_.CornerRight.Position();
    images_.DrawSmooth(Img("CornerLeftPanel"), left.X, left.Y, 0, 0, 0, 1, 1, 255, 255, 255, 255, 0);
    images_.DrawSmooth(Img("CornerRightPanel"), right.X, right.Y, 0, 0, 0, 1, 1, 255, 255, 255, 255, 0);
    island.ShopButton.Draw();
    island.Play.Draw();
    generalShine_->Frame();
    screenDust_->Frame();
}

void TFormMain::elowaIslandMouseDown(int x, int y, int button)
{
    // The tutorial may take the click for itself; when it does, the buttons never see it.
    if (tutorialIslandMouseDown(x, y, button)) return;
    // The scene is captured first, so if one button's handler changes the scene, the remaining
    // button does not receive the same event.
    const TGameSceneValues scene = scene_.Value();
    for (TGameButton* control : {&island_->ShopButton, &island_->Play})
        if (scene_.Value() == scene) control->MouseDown(x, y, button);
}

void TFormMain::elowaIslandMouseMove(int x, int y)
{
    tutorialIslandMouseMove(x, y);
    // Moves carry no scene check; both buttons always get them, so hover and cursor stay up to
    // date.
    for (TGameButton* control : {&island_->ShopButton, &island_->Play}) control->MouseMove(x, y, cursorToShow_);
}

void TFormMain::elowaIslandMouseUp(int x, int y, int button)
{
    const TGameSceneValues scene = scene_.Value();
    for (TGameButton* control : {&island_->ShopButton, &island_->Play})
        if (scene_.Value() == scene) control->MouseUp(x, y, button);
}

// ---- The island behind the menu, the shop and the trophy window ----

void TFormMain::islandObjectsBasePass()
{
    island_->Objects.DrawBasePass();
}

void TFormMain::islandObjectsEffectsPass()
{
    // The highlight is drawn only during the island scene's own backdrop; see drawingIslandScene_.
    if (drawingIslandScene_) island_->Objects.DrawHighlight();
    island_->Objects.DrawEffectsPass();
}

void TFormMain::islandFiguresFrame()
{
    TIslandScene& island = *island_;
    island.Heroine.Frame();
    island.Vevi.Frame();
    island.Balloon.Frame();
    island.Fairies.Frame();
    island.Butterflies.Frame();
}

void TFormMain::placeFiguresForMenu()
{
    island_->Heroine.Place(kHeroineLeft, kHeroineTop);
    island_->Vevi.Place(kHeroineLeft + kVeviLeftOfHer, kHeroineLeft + kVeviRightOfHer, kVeviTop, spRight);
}

void TFormMain::heroineIdle(int waitMs)
{
    island_->Heroine.Idle(waitMs);
}

void TFormMain::switchIslandCreatures()
{
    TIslandScene& island = *island_;
    island.Butterflies.PinkEnabled = island.Shop.AnyOfTypeBought(eiPinkButterflies);
    island.Butterflies.BlueEnabled = island.Shop.AnyOfTypeBought(eiBlueButterflies);
    island.Fairies.Visible = island.Shop.AnyOfTypeBought(eiSmallFairies);
}


// ---- Level selection: the heroine beside the first level of the trail ----

void TFormMain::placeFiguresForLevelSel(TIslandKind kind)
{
    mapButtons_->Shortcut.Visible = true;
    const TLevelDot& first = levelDots_->Dot(levelDots_->IslandIdx(), 1);
    // The position is kept on screen: for a first dot at (30, 100), left = clamp(-18, 40, 700) =
    // 40 and top = clamp(70, 90, 440) = 90.
    const int left = std::clamp(first.X + kLevelSelHeroineShiftX, 40, 700);
    const int top = std::clamp(first.Y + kLevelSelHeroineShiftY, 90, 440);
    island_->Heroine.Place(left, top);
    // Vevi faces right on tropical and flower islands and left on all others.
    const bool veviRight = kind == isTropical || kind == isFlower;
    island_->Vevi.Place(left + kVeviLeftOfHer, left + kVeviRightOfHer, top - kVeviAboveHer, veviRight ? spRight : spLeft);
    island_->Heroine.Idle(0);
}

void TFormMain::levelSelFiguresFrame()
{
    island_->Heroine.Frame();
    island_->Vevi.Frame();
}

void TFormMain::heroineSaysHelpMeBeautify()
{
    island_->Balloon.AskForHelp();
}

void TFormMain::closeHeroineBalloon()
{
    island_->Balloon.Close();
}

void TFormMain::refreshIslandProgressAndBalloon()
{
    TIslandScene& island = *island_;
    // The tube jumps straight to the shop's decoration percentage.
    island.Tube.SetPositionQuietly(island.Shop.DecorationPercent());
    // Vevi speaks first; the heroine's word on her progress follows when the balloon closes.
    heroineSpeechWaits_ = tutorialBalloonDisplaying();
    // If the speech is held back, drawIslandSceneParts speaks it once the tutorial balloon closes.
    if (!heroineSpeechWaits_) island.Balloon.ProgressSpeech(island.Tube.Stage());
}

void TFormMain::resetIslandProgressTube()
{
    island_->Tube.Reset();
}

void TFormMain::stopIslandScoringDust() { scoringDust_->Reset(); }

// ---- What levels bring ----

void TFormMain::unlockShopItemsUpTo(int island, int level)
{
    island_->Shop.UnlockUpTo(island, level);
}

bool TFormMain::plantToAnnounce()
{
    // Without a plant for this level, nothing changes and false is returned. A true result tells
    // afterLevel to stop there; the level continues when the announcer finishes hiding.
    TPlantAnnouncer& announcer = island_->Announcer;
    if (!announcer.HasPlant(levelIsland_, levelNumber_)) return false;
    announcer.LoadSizes();
    announcer.Announce(levelIsland_, levelNumber_);
    panels_.LevelMoney.Show();
    return true;
}

void TFormMain::drawPlantAnnouncer()
{
    island_->Announcer.Frame();
}

void TFormMain::makeEveryShopItemAvailable()
{
    // Every item type after eiNone is unlocked; eiNone itself is skipped.
    for (int type = eiNone + 1; type < kElowaIslandItemTypeCount; ++type)
        island_->Shop.Unlock(static_cast<TElowaIslandItemType>(type));
}

// ---- The purchase's sparkle ----

void TFormMain::islandPurchaseBurst(int x, int y) { scoringDust_->Burst(x, y, kPurchaseDustCount); }
