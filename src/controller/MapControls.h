// The buttons of the island map and of level selection, on the corner panels they ride on:
// back to the menu and into the picked island; back to the map and play the picked level;
// and the shortcut to the heroine's island.
#pragma once

#include "audio/PlaySound.h"
#include "ui/GameButtonClass.h"
#include "ui/GameMenuWindowClass.h"

#include <vector>

class TOmegaImageList;

struct TMapButtons {
    TMapButtons(TOmegaImageList& images, const TPlaySound& sound);
    TMapButtons(const TMapButtons&) = delete;
    TMapButtons& operator=(const TMapButtons&) = delete;

    TGameButton MapMenu, MapEnter;                  // the map
    TGameButton LevelSelMap, LevelSelPlay, Shortcut;  // level selection

    // Where each rides: the left and the right corner panel, the shortcut panel.
    void PlaceOnMapCorners(TWindowPos left, TWindowPos right);
    void PlaceOnLevelSelCorners(TWindowPos left, TWindowPos right);
    void PlaceOnShortcutPanel(TWindowPos panel);

    std::vector<TGameButton*> MapScene();        // in the order they are drawn and hear the mouse
    std::vector<TGameButton*> LevelSelScene();
    std::vector<TGameButton*> All();
    void LoadSizes();
};
