/*
 * Sets up the buttons of the island map and of level selection. Each button gets its image name
 * and waits off screen at -999 until a Place call puts it at a fixed offset from the corner or
 * shortcut panel it rides on. The scene lists hand out pointers to the members, and LoadSizes
 * walks the full list of five buttons.
 */
#include "MapControls.h"

#include "engine/ImageTable.h"

namespace {

// Far off any screen position, so a button not yet placed is neither seen nor hit by the mouse.
constexpr int kHidden = -999;
// On the corner panels: the left one's button and the right one's.
constexpr int kLeftButtonX = 26, kLeftButtonY = 13;
// The right panel's button sits 5 pixels further left in its panel than the left one's does in its
// own; both sit 13 down.
constexpr int kRightButtonX = 21, kRightButtonY = 13;
constexpr int kShortcutX = 17, kShortcutY = 6;

void setUp(TGameButton& button, std::string_view image)
{
    button.ImageName = std::string(image);
    button.SetPos(kHidden, kHidden);
}

}  // namespace

TMapButtons::TMapButtons(TOmegaImageList& images, const TPlaySound& sound)
    : MapMenu(images, sound), MapEnter(images, sound), LevelSelMap(images, sound), LevelSelPlay(images, sound),
      Shortcut(images, sound)
{
    setUp(MapMenu, Img("MapMenuButton"));
    setUp(MapEnter, Img("MapEnterButton"));
    setUp(LevelSelMap, Img("LevelSelMapButton"));
    setUp(LevelSelPlay, Img("LevelSelPlayButton"));
    setUp(Shortcut, Img("ElosShortcutButton"));
    // The way to the heroine's island from here opens with her island.
    Shortcut.Visible = false;
}

// Panel positions come in each time the panels move, so the buttons follow them: a left panel at
// (0, 500) puts MapMenu at (26, 513).
void TMapButtons::PlaceOnMapCorners(TWindowPos left, TWindowPos right)
{
    MapMenu.SetPos(left.X + kLeftButtonX, left.Y + kLeftButtonY);
    MapEnter.SetPos(right.X + kRightButtonX, right.Y + kRightButtonY);
}

void TMapButtons::PlaceOnLevelSelCorners(TWindowPos left, TWindowPos right)
{
    LevelSelMap.SetPos(left.X + kLeftButtonX, left.Y + kLeftButtonY);
    LevelSelPlay.SetPos(right.X + kRightButtonX, right.Y + kRightButtonY);
}

void TMapButtons::PlaceOnShortcutPanel(TWindowPos panel)
{
    Shortcut.SetPos(panel.X + kShortcutX, panel.Y + kShortcutY);
}

std::vector<TGameButton*> TMapButtons::MapScene()
{
    return {&MapMenu, &MapEnter};
}

// Shortcut stays in this list even while it is invisible.
std::vector<TGameButton*> TMapButtons::LevelSelScene()
{
    return {&LevelSelMap, &LevelSelPlay, &Shortcut};
}

std::vector<TGameButton*> TMapButtons::All()
{
    return {&MapMenu, &MapEnter, &LevelSelMap, &LevelSelPlay, &Shortcut};
}

void TMapButtons::LoadSizes()
{
    // Goes over All() and not the scene lists, so buttons that are not on screen also get their
    // sizes.
    for (TGameButton* button : All()) button->LoadSize();
}
