#include "GameCheckBoxClass.h"

#include "GameCursor.h"

#include "engine/OmegaImageList.h"
#include "platform/InputCodes.h"

TGameCheckBox::TGameCheckBox(TOmegaImageList& images, TPlaySound playSound)
    : images_(images)
    , playSound_(std::move(playSound))
{
}

void TGameCheckBox::Draw() const
{
    if (TImageListItem* image = images_.Find(ImageName)) image->Draw(Left, Top, Tile());
}

void TGameCheckBox::MouseMove(int x, int y, int& cursorToShow)
{
    hovered_ = InsideBox(x, y, Left, Top, Width, Height);
    if (hovered_) cursorToShow = crHandPoint;
}

void TGameCheckBox::MouseDown(int, int, int button)
{
    // The box answers to where the pointer last moved, not to where the press happened.
    if (button != kMouseLeft || !hovered_) return;
    Checked = !Checked;
    playSound_(Sfx("Click"));
    if (OnClick) OnClick(*this);
}
