// The heroine's island and its shop as the controller holds them: the shop list and its
// window with tabs, buy buttons, scroll buttons and thumb; the island's objects, progress
// tube and balloon; the plant announcer after levels; and the island's own corner buttons.
#pragma once

#include "audio/PlaySound.h"
#include "decor/ElosButterfliesClass.h"
#include "decor/SmallElowaClass.h"
#include "decor/SmallFairiesClass.h"
#include "decor/SmallVeviClass.h"
#include "progression/ElosProgressTubeClass.h"
#include "progression/ElowaBalloonClass.h"
#include "progression/ElowaIslandObjectsClass.h"
#include "progression/PlantAnnouncerClass.h"
#include "progression/ShopItemListClass.h"
#include "ui/GameButtonClass.h"
#include "ui/GameListTrackerClass.h"
#include "ui/GameMenuWindowClass.h"
#include "ui/GameTabClass.h"

#include <array>
#include <vector>

class TOmegaImageList;
class TGlobalGameText;

// Where the shop window rests and where it waits above the screen.
constexpr int kShopWindowLeft = 195, kShopWindowTop = 30, kShopWindowHiddenTop = -560, kShopWindowStep = 45;

struct TIslandScene {
    TIslandScene(TOmegaImageList& images, TGlobalGameText& text, const TPlaySound& playSound);
    TIslandScene(const TIslandScene&) = delete;
    TIslandScene& operator=(const TIslandScene&) = delete;

    TShopItemList Shop;
    TElowaIslandObjects Objects;
    TElosProgressTube Tube;
    TElowaBalloon Balloon;
    TPlantAnnouncer Announcer;
    // The figures on the island and the menu. The butterflies and fairies are the island's own:
    // only purchases and player loads switch them, whatever a level does with its own.
    TSmallElowa Heroine;
    TSmallVevi Vevi;
    TElosButterflies Butterflies;
    TSmallFairies Fairies;

    TGameMenuWindow ShopWindow;
    std::array<TGameTab, kShopTabCount> Tabs;
    std::array<TGameButton, kShopVisibleSlots> BuyButtons;
    TGameButton Up, Down, Done;
    TGameListTracker Tracker;
    // On the island's corner panels.
    TGameButton ShopButton, Play;
    // Once the window starts sliding out, its controls take no more clicks: one purchase or
    // one Done per visit.
    bool ShopClosing = false;

    // The window's controls follow it; the corner buttons follow their panels.
    void PlaceShopControls(TWindowPos window);
    void PlaceOnCorners(TWindowPos left, TWindowPos right);
    TGameTab* ActiveTab();
    std::vector<TGameButton*> ShopButtons();   // buy, up, down, done: in drawing order
    void LoadShopSizes();
    void LoadIslandSizes();
};
