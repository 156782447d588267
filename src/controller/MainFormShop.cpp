// TFormMain: the shop of the heroine's island. Its window slides in over the island, lists
// the items of one tab at a time, and closes after one purchase or Done; the purchase stands on
// the island at once, glowing, and the heroine says what she thinks of it.
#include "MainForm.h"

#include "engine/ImageTable.h"

namespace {

// The cover is drawn between the inactive tabs and the active one, so only the active tab sits
// above it. The offset is from the window's corner, so the cover slides with the window.
constexpr int kTabCoverAtX = 22, kTabCoverAtY = 101;
constexpr int kBuyMaskShiftX = -16, kBuyMaskShiftY = -10;
// The money total is placed from the window's current position, so it moves with the window as it
// slides in or out.
constexpr int kShopMoneyAtX = 242, kShopMoneyAtY = 458;
// The island's panels make room for the window, far and fast; they come back slower.
constexpr int kOpenLogoStep = 3, kOpenCornerStep = 4, kOpenProgressStep = 2;
constexpr int kCloseLogoStep = 2, kCloseCornerStep = 2, kCloseProgressStep = 1;
// Where the heroine stands: the burst for what has no object of its own rises from her.
constexpr int kHeroineX = 335, kHeroineY = 484;

}  // namespace

// Each callback reaches the scene through island_ when it fires, not through the references taken
// here. Every control that changes the shop checks shopControlsTakeInput first. Done has that
// check inside shopDoneClick, and each buy button inside shopBuyClick.
void TFormMain::wireShop()
{
    TIslandScene& island = *island_;
    TGameMenuWindow& window = island.ShopWindow;
    window.OnPosUpdate = [this](TGameMenuWindow&, TWindowPos pos) { island_->PlaceShopControls(pos); };
    window.OnStartShowing = [this](TGameMenuWindow&) { darkenBehindWindow(); };
    // ShopClosing is set as soon as hiding starts, while the scene is still gsShopItems. From then
    // on shopControlsTakeInput refuses every click for the rest of the slide-out.
    window.OnStartHiding = [this](TGameMenuWindow&) {
        island_->ShopClosing = true;
        menus_->Darkener.Lighten();
    };
    // The scene goes back to the island only once the window has fully hidden, in shopHidden.
    window.OnHidingComplete = [this](TGameMenuWindow&) { shopHidden(); };
    for (TGameTab& tab : island.Tabs) tab.OnActivate = [this](TGameTab& sender) { shopTabActivated(sender); };
    // A button's Tag is the slot number handed to shopBuyClick.
    for (TGameButton& buy : island.BuyButtons) buy.OnClick = [this](TGameButton& sender) { shopBuyClick(sender.Tag); };
    island.Up.OnClick = [this](TGameButton&) {
        if (!shopControlsTakeInput()) return;
        island_->Shop.ScrollUp();
        // After the list scrolls, the tracker is moved to the list's first visible slot, so the
        // two stay in step.
        island_->Tracker.SetSlot(island_->Shop.FirstVisible());
    };
    island.Down.OnClick = [this](TGameButton&) {
        if (!shopControlsTakeInput()) return;
        island_->Shop.ScrollDown();
        island_->Tracker.SetSlot(island_->Shop.FirstVisible());
    };
    // A drag works the other way round: the tracker's slot becomes the list's first visible one.
    island.Tracker.OnTrackerDrag = [this](TGameListTracker&, int first) {
        if (shopControlsTakeInput()) island_->Shop.SetFirstVisible(first);
    };
    island.Done.OnClick = [this](TGameButton&) { shopDoneClick(); };

    TShopItemList& shop = island.Shop;
    shop.OnUpdateSlotButtons = [this](TShopItemList&, int slotIdx, bool avail, bool enabled, bool pending) {
        // Slots from the list count from 1, so slot 1 is BuyButtons[0]. A button is hidden while
        // its item is unavailable or pending. Enabled is set on its own, so a visible button can
        // still be disabled.
        TGameButton& buy = island_->BuyButtons[static_cast<std::size_t>(slotIdx - 1)];
        buy.Visible = avail && !pending;
        buy.Enabled = enabled;
    };
    shop.OnListChange = [this](TShopItemList& list) {
        TIslandScene& isl = *island_;
        isl.Tracker.SetStepCount(list.StepCount());
        isl.Tracker.Reset();
        // Both arrows are enabled only when the tracker has steps to move through. A list that
        // fits in view leaves both disabled.
        isl.Up.Enabled = isl.Tracker.StepCount() > 0;
        isl.Down.Enabled = isl.Tracker.StepCount() > 0;
    };
    shop.OnItemBought = [this](TShopItemList&, TElowaIslandItemType type, std::uint8_t part, int price) {
        shopItemBought(type, part, price);
    };
}

// All three must hold: the shop scene is current, the window is not closing, and the window itself
// takes input.
bool TFormMain::shopControlsTakeInput() const
{
    return scene_.Value() == gsShopItems && !island_->ShopClosing && WindowTakesInput(island_->ShopWindow);
}

void TFormMain::openShop()
{
    TIslandScene& island = *island_;
    // The scene is set first so the shop's frame and mouse handlers run. ShopClosing is cleared
    // because the last close left it true. Refresh uses the current money before the opening tab
    // is chosen.
    setScene(gsShopItems);
    island.ShopClosing = false;
    island.Shop.Refresh(money_->Value());
    const int tab = island.Shop.OpeningTab();
    // Tab tags count from 1, matching the index tab - 1 below. Only the tab whose tag equals the
    // opening tab is made active.
    for (TGameTab& each : island.Tabs) each.Active = each.Tag == tab;
    // Setting Active does not select the tab in the list, so the activation handler is called
    // directly.
    shopTabActivated(island.Tabs[static_cast<std::size_t>(tab - 1)]);
    // The wide, fast distances are set before the panels are hidden, so the panels leave with
    // them.
    panels_.SetIslandPanelsWideDistances(kOpenLogoStep, kOpenCornerStep, kOpenProgressStep);
    for (TPanelMover* panel : {&panels_.IslandLogo, &panels_.MapMoney, &panels_.CornerLeft, &panels_.CornerRight,
                               &panels_.IslandProgress})
        panel->Hide();
    // The shine stays stopped while the window is open; shopHidden starts it again.
    generalShine_->Stop();
    closeHeroineBalloon();
    tutorialShopOpened();
    island.ShopWindow.Show();
}

void TFormMain::shopTabActivated(TGameTab& tab)
{
    for (TGameTab& other : island_->Tabs)
        if (&other != &tab) other.Active = false;
    island_->Shop.SelectTab(tab.Tag);
}

// k is the slot of the button clicked. A blocked slot, or a Buy that returns false, leaves the
// window open and plays no sound.
void TFormMain::shopBuyClick(int k)
{
    if (!shopControlsTakeInput()) return;
    TIslandScene& island = *island_;
    if (island.Shop.IsBlocked(k)) return;
    if (!island.Shop.Buy(k)) return;
    const TPlaySound play(*sfx_);
    play(Sfx("ElowaIslandItem"));
    // The tube shows the shop's decoration percentage as it stands after the purchase.
    island.Tube.SetPosition(island.Shop.DecorationPercent());
    switchIslandCreatures();
    island.Objects.RestartRainbow();
    // Hiding right after a purchase allows only one purchase per opening.
    island.ShopWindow.Hide();
}

void TFormMain::shopItemBought(TElowaIslandItemType type, std::uint8_t part, int price)
{
    TIslandScene& island = *island_;
    // The list is refreshed with the reduced money, so the buy buttons reflect what can still be
    // paid.
    money_->Add(-price);
    island.Shop.Refresh(money_->Value());
    island.Objects.MarkPlaced(type, part);
    island.Objects.Highlight(type, part);
    // The heroine comments and cheers only when this purchase completes every item of its type.
    if (island.Shop.AllOfTypeBought(type)) {
        island.Balloon.CommentOnItem(type);
        island.Heroine.CheerUp();
    }
    // The burst starts at the heroine. The first object in slots 1 to kIslandObjectSlots with this
    // type, this part and an image moves it to that image's centre. For example, an object at
    // (100, 200) with a 60x40 tile gives a burst at (130, 220).
    int burstX = kHeroineX, burstY = kHeroineY;
    for (int slot = 1; slot <= kIslandObjectSlots; ++slot) {
        const TIslandObject& object = island.Objects.Object(slot);
        if (object.ItemType == type && object.PartNumber == part && !object.ImageName.empty()) {
            const TTileSize size = images_.TileSize(object.ImageName);
            burstX = object.X + size.Width / 2;
            burstY = object.Y + size.Height / 2;
            break;
        }
    }
    islandPurchaseBurst(burstX, burstY);
}

void TFormMain::shopDoneClick()
{
    if (!shopControlsTakeInput()) return;
    // Hiding here takes the same path as after a purchase: ShopClosing, lightening, then
    // shopHidden.
    island_->ShopWindow.Hide();
}

void TFormMain::shopHidden()
{
    setScene(gsElowaIsland);
    // The smaller close steps are set before the panels are shown, so they come back slower than
    // they left.
    panels_.SetIslandPanelsWideDistances(kCloseLogoStep, kCloseCornerStep, kCloseProgressStep);
    for (TPanelMover* panel : {&panels_.IslandLogo, &panels_.MapMoney, &panels_.CornerLeft, &panels_.CornerRight,
                               &panels_.IslandProgress})
        panel->Show();
    generalShine_->Start();
    tutorialShopClosed();
    // The trophy check gets the decoration percentage only after the window is fully gone.
    trophyManager_->CheckIslandDecoration(island_->Shop.DecorationPercent());
}

// ---- The shop's frame ----

void TFormMain::shopItemsFrame()
{
    TIslandScene& island = *island_;
    elowaIslandFrame();
    menus_->Darkener.Draw();
    island.ShopWindow.Update();
    // While the window is hidden, only the island and the darkener are drawn.
    if (island.ShopWindow.Phase() == TGameMenuWindow::TPhase::Hidden) return;
    const TWindowPos w = island.ShopWindow.Position();
    island.Done.Draw();
    island.ShopWindow.Draw();
    for (const TGameTab& tab : island.Tabs)
        if (!tab.Active) tab.Draw();
    images_.DrawSmooth(Img("BuyTabCover"), w.X + kTabCoverAtX, w.Y + kTabCoverAtY, 0, 0, 0, 1, 1, 255, 255, 255, 255,
                       0);
    // ActiveTab may return null; then no active tab is drawn over the cover.
    if (const TGameTab* active = island.ActiveTab()) active->Draw();
    for (const TGameButton& buy : island.BuyButtons) {
        buy.Draw();
        // The mask goes only over visible buttons, offset up and left from the button's corner.
        if (buy.Visible)
            images_.DrawSmooth(Img("BuyButtonMask"), buy.Left + kBuyMaskShiftX, buy.Top + kBuyMaskShiftY, 0, 0, 0, 1,
                               1, 255, 255, 255, 255, 0);
    }
    island.Shop.Draw();
    island.Up.Draw();
    island.Down.Draw();
    island.Tracker.Draw();
    text_->DrawText(w.X + kShopMoneyAtX, w.Y + kShopMoneyAtY, std::to_string(money_->Value()), 0.85f, -1, 255, 0, 1);
}

void TFormMain::shopItemsMouseDown(int x, int y, int button)
{
    // The check is repeated before every control because a click can start closing the window.
    // Then no later control receives the same click.
    if (!shopControlsTakeInput()) return;
    TIslandScene& island = *island_;
    for (TGameTab& tab : island.Tabs)
        if (shopControlsTakeInput()) tab.MouseDown(x, y, button);
    for (TGameButton* control : island.ShopButtons())
        if (shopControlsTakeInput()) control->MouseDown(x, y, button);
    if (shopControlsTakeInput()) island.Tracker.MouseDown(x, y, button);
}

void TFormMain::shopItemsMouseMove(int x, int y)
{
    TIslandScene& island = *island_;
    // Movement is passed on without any check, so hover states and the cursor keep updating while
    // the window closes.
    for (TGameTab& tab : island.Tabs) tab.MouseMove(x, y, cursorToShow_);
    for (TGameButton* control : island.ShopButtons()) control->MouseMove(x, y, cursorToShow_);
    island.Tracker.MouseMove(x, y, cursorToShow_);
}

void TFormMain::shopItemsMouseUp(int x, int y, int button)
{
    TIslandScene& island = *island_;
    // The tracker gets the release before the check, so a drag still ends if the shop stopped
    // taking input in the middle of it.
    island.Tracker.MouseUp(x, y, button);
    if (!shopControlsTakeInput()) return;
    for (TGameButton* control : island.ShopButtons())
        if (shopControlsTakeInput()) control->MouseUp(x, y, button);
}
