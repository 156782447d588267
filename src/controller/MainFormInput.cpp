// TFormMain: the player's mouse and keys, handed to the objects of the current scene.
#include "MainForm.h"

void TFormMain::MouseDown(int, int, int)
{
    guarded("input", [this] {
        if (transition_->IsCovering()) return;
        switch (scene_.Value()) {
        case gsCompanyLogos: companyLogos_->EndHold(); break;
        case gsSplash: splashClick(); break;
        default: break;
        }
    });
}

void TFormMain::MouseMove(int, int)
{
    guarded("input", [this] {
        if (context_.Window) context_.Window->SetCursor(TCursorShape::Arrow);
    });
}

void TFormMain::MouseUp(int, int, int) {}

void TFormMain::KeyPress(char) {}
