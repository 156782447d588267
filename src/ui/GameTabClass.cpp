/*
 * A tab that becomes active when the left button is pressed inside its hit rectangle, which is
 * offset from Left and Top. An active tab ignores presses and shows no hand cursor; this code only
 * ever sets Active to true.
 */
#include "GameTabClass.h"

#include "GameCursor.h"

#include "platform/InputCodes.h"

TGameTab::TGameTab(TOmegaImageList& images)
    : images_(images)
{
}

void TGameTab::Draw() const
{
    if (TImageListItem* image = images_.Find(ImageName)) image->Draw(Left, Top, Tile());
}

void TGameTab::MouseMove(int x, int y, int& cursorToShow)
{
    hovered_ = inside(x, y);
    if (hovered_ && !Active) cursorToShow = crHandPoint;
}

void TGameTab::MouseDown(int x, int y, int button)
{
    if (button != kMouseLeft || Active || !inside(x, y)) return;
    Active = true;
    if (OnActivate) OnActivate(*this);
}

void TGameTab::LoadSize()
{
    const TTileSize size = images_.TileSize(ImageName);
    if (size.Width <= 0 || size.Height <= 0) return;
    TabWidth = size.Width;
    TabHeight = size.Height;
}

bool TGameTab::inside(int x, int y) const
{
    // All four edges count as inside, as in InsideBox.
    return x >= Left + hitRect_.Left && x <= Left + hitRect_.Right && y >= Top + hitRect_.Top &&
           y <= Top + hitRect_.Bottom;
}
