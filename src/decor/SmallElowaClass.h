// The small heroine standing on her island (and beside the menu and the level trail): she
// idles, blinking, and cheers with a little hop when something on her island is complete.
#pragma once

class TOmegaImageList;

class TSmallElowa {
public:
    explicit TSmallElowa(TOmegaImageList& images);

    bool Visible = true;
    int Left = 335;
    int Top = 484;
    int MaxCheerUpAngle = 150;    // degrees of the hop's arc run through per cheer
    int CheerUpAngleLimit = 80;   // the arc's top, held a moment

    void Place(int left, int top);
    // The idle animation starts after the wait.
    void Idle(int waitMs);
    void CheerUp();
    void Frame();

    bool Cheering() const { return cheerAngle_ >= 0; }

private:
    TOmegaImageList& images_;
    int waitMs_ = 0;
    int clock_ = 0;
    int cheerAngle_ = -1;
};
