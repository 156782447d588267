// The panels the scenes slide in and out: each is a point moving between a shown and a
// hidden place, at which its scene draws the panel's picture and the controls it carries.
#pragma once

#include "ui/PanelMoverClass.h"

#include <array>

struct TScenePanels {
    TScenePanels();   // every panel at its start-up places, hidden
    TScenePanels(const TScenePanels&) = delete;
    TScenePanels& operator=(const TScenePanels&) = delete;

    TPanelMover Menu;             // "MenuPanel" and the main menu's buttons
    TPanelMover Welcome;          // "WelcomePanel", the greeting and the change-player link
    TPanelMover Trophy;           // "TrophyBG" with the trophies and the done button
    TPanelMover MapMoney;         // money panel of the map and the heroine's island
    TPanelMover LevelMoney;       // money panel of levels and bonus stages
    TPanelMover IslandLogo;       // level selection and the heroine's island
    TPanelMover CornerLeft;       // map, level selection, the heroine's island
    TPanelMover CornerRight;      // map, level selection, the heroine's island, the story
    TPanelMover IslandProgress;   // the island's progress tube
    TPanelMover Shortcut;         // level selection's shortcut to the island

    std::array<TPanelMover*, 10> All();

    // The heroine's island's logo, money, corner and progress panels: hidden just off their
    // places (the island itself) or far out of the way while the shop window is open, at the
    // given pixels per frame.
    void SetIslandPanelsNormalDistances();
    void SetIslandPanelsWideDistances(int logoAndMoneyStep, int cornerStep, int progressStep);
};
