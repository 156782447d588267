#include "GameButtonClass.h"

#include "GameCursor.h"

#include "engine/OmegaImageList.h"
#include "platform/InputCodes.h"

TGameButton::TGameButton(TOmegaImageList& images, TPlaySound playSound)
    : images_(images)
    , playSound_(std::move(playSound))
{
}

int TGameButton::Tile() const
{
    if (PushedAdjustEnabled) return !Enabled ? 2 : hovered_ ? 1 : 0;
    if (!Enabled) return 3;
    if (hovered_) return pressed_ ? 2 : 1;
    return 0;
}

void TGameButton::Draw() const
{
    if (!Visible) return;
    TImageListItem* image = images_.Find(ImageName);
    if (!image) return;
    const bool shifted = PushedAdjustEnabled && Enabled && hovered_ && pressed_;
    image->Draw(Left + (shifted ? PushedAdjX : 0), Top + (shifted ? PushedAdjY : 0), Tile());
}

void TGameButton::MouseMove(int x, int y, int& cursorToShow)
{
    if (!Visible || !Enabled) return;
    const bool wasHovered = hovered_;
    hovered_ = inside(x, y);
    if (hovered_ && !wasHovered) {
        if (OnActivate) OnActivate(*this);
        playSound_(Sfx("MouseOver"));
    } else if (!hovered_ && wasHovered) {
        if (OnDeactivate) OnDeactivate(*this);
    }
    // The entry handler may have hidden or disabled the button.
    if (hovered_ && Visible && Enabled) cursorToShow = crHandPoint;
}

void TGameButton::MouseDown(int x, int y, int button)
{
    if (!Visible || !Enabled || button != kMouseLeft) return;
    pressed_ = false;
    hovered_ = inside(x, y);
    if (hovered_) {
        pressed_ = true;
        playSound_(Sfx("Click"));
    }
}

void TGameButton::MouseUp(int x, int y, int button)
{
    if (button != kMouseLeft) return;
    // Every release ends the press, even one the button ignores: a press kept while the button
    // was hidden or disabled would otherwise click on a later release without a new press.
    const bool wasPressed = pressed_;
    pressed_ = false;
    if (!Visible || !Enabled) return;
    hovered_ = inside(x, y);
    if (hovered_ && wasPressed) {
        hovered_ = false;
        if (OnClick) OnClick(*this);
    }
}

void TGameButton::LoadSize()
{
    const TTileSize size = images_.TileSize(ImageName);
    if (size.Width <= 0 || size.Height <= 0) return;   // not loaded: keep the present size
    Width = size.Width;
    Height = size.Height;
}

void TGameButton::Release()
{
    pressed_ = false;
    hovered_ = false;
}

bool TGameButton::inside(int x, int y) const
{
    return InsideBox(x, y, Left, Top, Width, Height);
}
