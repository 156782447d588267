/*
 * Sets each scene panel's shown place, hidden place and per-frame step, and lets the heroine's
 * island retarget where its panels hide. The constructor gives absolute hidden places; the island
 * setters derive them from each panel's current shown place.
 */
#include "ScenePanels.h"

namespace {

struct TPanelPlaces {
    int Left, Top, HideLeft, HideTop, HorzStep, VertStep;
};

void place(TPanelMover& panel, const TPanelPlaces& places)
{
    panel.Left = places.Left;
    panel.Top = places.Top;
    panel.HideLeft = places.HideLeft;
    panel.HideTop = places.HideTop;
    panel.HorzStep = places.HorzStep;
    panel.VertStep = places.VertStep;
    // Reset runs after every place is set, so the panel starts from the hidden place just given
    // rather than an earlier one.
    panel.Reset();
}

}  // namespace

TScenePanels::TScenePanels()
{
    place(Menu, {529, 0, 529, 20, 0, 1});
    place(Welcome, {0, 0, 0, -20, 0, 1});
    place(Trophy, {122, 3, 122, -16, 0, 1});
    place(MapMoney, {643, 0, 643, -25, 0, 1});
    place(LevelMoney, {643, 0, 643, -70, 0, 1});
    place(IslandLogo, {0, 0, 0, -25, 0, 1});
    // The corners slide diagonally: CornerLeft hides 25 pixels left and 25 down, moving 1 pixel a
    // frame on each axis.
    place(CornerLeft, {0, 519, -25, 544, 1, 1});
    place(CornerRight, {675, 519, 700, 544, 1, 1});
    place(IslandProgress, {262, 567, 262, 597, 0, 1});
    place(Shortcut, {313, 556, 313, 581, 0, 1});
}

std::array<TPanelMover*, 10> TScenePanels::All()
{
    return {&Menu, &Welcome, &Trophy, &MapMoney, &LevelMoney, &IslandLogo, &CornerLeft, &CornerRight,
            &IslandProgress, &Shortcut};
}

namespace {

// Unlike place, leaves the panel where it is; only its hiding target and speed change.
void setHiding(TPanelMover& panel, int hideLeft, int hideTop, int horzStep, int vertStep)
{
    panel.HideLeft = hideLeft;
    panel.HideTop = hideTop;
    panel.HorzStep = horzStep;
    panel.VertStep = vertStep;
}

}  // namespace

void TScenePanels::SetIslandPanelsNormalDistances()
{
    setHiding(IslandLogo, IslandLogo.Left, IslandLogo.Top - 25, 0, 1);
    setHiding(MapMoney, MapMoney.Left, MapMoney.Top - 25, 0, 1);
    setHiding(CornerLeft, CornerLeft.Left - 25, CornerLeft.Top + 25, 1, 1);
    setHiding(CornerRight, CornerRight.Left, CornerRight.Top + 30, 1, 1);
    setHiding(IslandProgress, IslandProgress.Left, IslandProgress.Top + 30, 0, 1);
}

// E.g. with the logo shown at top 0, wide distances hide it at -115 instead of the normal -25.
void TScenePanels::SetIslandPanelsWideDistances(int logoAndMoneyStep, int cornerStep, int progressStep)
{
    setHiding(IslandLogo, IslandLogo.Left, IslandLogo.Top - 115, 0, logoAndMoneyStep);
    setHiding(MapMoney, MapMoney.Left, MapMoney.Top - 115, 0, logoAndMoneyStep);
    setHiding(CornerLeft, CornerLeft.Left - 120, CornerLeft.Top + 120, cornerStep, cornerStep);
    setHiding(CornerRight, CornerRight.Left + 120, CornerRight.Top + 120, cornerStep, cornerStep);
    setHiding(IslandProgress, IslandProgress.Left, IslandProgress.Top + 60, 0, progressStep);
}
