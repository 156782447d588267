/*
 * Builds the island scene's shop window and controls and places them relative to the window and
 * the corner panels. The constructor names each control's image, tags tabs 1 to 4 and buy buttons
 * 1 to 3, and parks everything at -999 until real positions are given. PlaceShopControls is called
 * with the window's current position, so the controls move with it as it slides. The two size
 * loaders are kept separate.
 */
#include "IslandScene.h"

#include "engine/ImageTable.h"

namespace {

// An offset that puts a control far off screen until it is placed.
constexpr int kHidden = -999;
constexpr std::array<int, kShopTabCount> kTabAtX = {14, 95, 191, 282};
constexpr int kTabAtY = 46;
// Each tab's clickable rectangle, in the tab's own coordinates.
constexpr std::array<TRect, kShopTabCount> kTabHitRects = {{{8, 5, 96, 55}, {18, 5, 106, 55}, {13, 5, 103, 55},
                                                            {18, 5, 106, 55}}};
constexpr int kBuyAtX = 190, kBuyAtY = 76, kSlotGap = 98;
constexpr int kListAtX = 56, kListAtY = 122;
constexpr int kUpAtX = 349, kUpAtY = 126, kDownAtY = 377;
constexpr int kTrackerAtX = 354, kTrackerAtY = 159, kTrackerTravel = 221;
constexpr int kDoneAtX = 157, kDoneAtY = 490;
constexpr int kLeftButtonX = 26, kLeftButtonY = 13, kRightButtonX = 21, kRightButtonY = 13;

}  // namespace

TIslandScene::TIslandScene(TOmegaImageList& images, TGlobalGameText& text, const TPlaySound& playSound)
    : Shop(images, text), Objects(images), Tube(images, playSound), Balloon(images),
      Announcer(images, text, playSound), Heroine(images), Vevi(images), Butterflies(images), Fairies(images),
      ShopWindow(images),
      Tabs{TGameTab(images), TGameTab(images), TGameTab(images), TGameTab(images)},
      BuyButtons{TGameButton(images, playSound), TGameButton(images, playSound), TGameButton(images, playSound)},
      Up(images, playSound), Down(images, playSound), Done(images, playSound), Tracker(images),
      ShopButton(images, playSound), Play(images, playSound)
{
    ShopWindow.WindowImg = std::string(Img("ShopWindow"));
    ShopWindow.Left = kShopWindowLeft;
    ShopWindow.Top = kShopWindowTop;
    ShopWindow.HidingXPos = kShopWindowLeft;
    // The window waits at y -560 and, with ShowDir down, slides to y 30 in steps of 45.
    ShopWindow.HidingYPos = kShopWindowHiddenTop;
    ShopWindow.MoveStep = kShopWindowStep;
    ShopWindow.ShowDir = sdToDown;
    const std::array<std::string_view, kShopTabCount> tabImages = {Img("ElowaIslandTab1"), Img("ElowaIslandTab2"),
                                                                   Img("ElowaIslandTab3"), Img("ElowaIslandTab4")};
    for (int i = 0; i < kShopTabCount; ++i) {
        TGameTab& tab = Tabs[static_cast<std::size_t>(i)];
        tab.ImageName = std::string(tabImages[static_cast<std::size_t>(i)]);
        tab.Tag = i + 1;
        tab.SetHitRect(kTabHitRects[static_cast<std::size_t>(i)]);
    }
    for (int k = 0; k < kShopVisibleSlots; ++k) {
        TGameButton& buy = BuyButtons[static_cast<std::size_t>(k)];
        buy.ImageName = std::string(Img("BuyItemButton"));
        buy.Tag = k + 1;
        // The buy buttons start hidden.
        buy.Visible = false;
    }
    Up.ImageName = std::string(Img("BuyWindowUp"));
    Down.ImageName = std::string(Img("BuyWindowDown"));
    Done.ImageName = std::string(Img("WindowDoneButton"));
    Tracker.ImageName = std::string(Img("BuyWindowTracker"));
    ShopButton.ImageName = std::string(Img("ShopButton"));
    Play.ImageName = std::string(Img("LevelSelPlayButton"));
    // Both placements start hidden, so nothing clickable shows until the scene places them.
    PlaceShopControls({kHidden, kHidden});
    PlaceOnCorners({kHidden, kHidden}, {kHidden, kHidden});
}

void TIslandScene::PlaceShopControls(TWindowPos w)
{
    for (std::size_t i = 0; i < Tabs.size(); ++i) {
        Tabs[i].Left = w.X + kTabAtX[i];
        Tabs[i].Top = w.Y + kTabAtY;
    }
    for (int k = 1; k <= kShopVisibleSlots; ++k)
        BuyButtons[static_cast<std::size_t>(k - 1)].SetPos(w.X + kBuyAtX, w.Y + kBuyAtY + kSlotGap * k);
    Shop.FirstSlotLeft = w.X + kListAtX;
    // The shop draws its first slot at the window plus (56, 122), (251, 152) at rest, and each
    // further slot 98 lower, matching the buy buttons.
    Shop.FirstSlotTop = w.Y + kListAtY;
    Shop.SlotGap = kSlotGap;
    Up.SetPos(w.X + kUpAtX, w.Y + kUpAtY);
    Down.SetPos(w.X + kUpAtX, w.Y + kDownAtY);
    // The track's ends move before its thumb snaps, so its length stays the same.
    Tracker.SetBottom(w.Y + kTrackerAtY + kTrackerTravel);
    Tracker.SetTop(w.Y + kTrackerAtY);
    // With the window at rest, the track runs from y 189 to 410 at x 549.
    Tracker.SetLeft(w.X + kTrackerAtX);
    Done.SetPos(w.X + kDoneAtX, w.Y + kDoneAtY);
}

void TIslandScene::PlaceOnCorners(TWindowPos left, TWindowPos right)
{
    ShopButton.SetPos(left.X + kLeftButtonX, left.Y + kLeftButtonY);
    Play.SetPos(right.X + kRightButtonX, right.Y + kRightButtonY);
}

TGameTab* TIslandScene::ActiveTab()
{
    for (TGameTab& tab : Tabs)
        if (tab.Active) return &tab;
    return nullptr;
}

std::vector<TGameButton*> TIslandScene::ShopButtons()
{
    // The order matches the drawing order that callers depend on.
    return {&BuyButtons[0], &BuyButtons[1], &BuyButtons[2], &Up, &Down, &Done};
}

void TIslandScene::LoadShopSizes()
{
    for (TGameTab& tab : Tabs) tab.LoadSize();
    for (TGameButton* button : ShopButtons()) button->LoadSize();
    Tracker.LoadSize();
    ShopButton.LoadSize();
    Play.LoadSize();
    Tube.LoadSizes();
}

void TIslandScene::LoadIslandSizes()
{
    Balloon.LoadSizes();
    Announcer.LoadSizes();
}
