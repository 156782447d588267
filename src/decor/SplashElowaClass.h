// The heroine on the splash screen: she stands by the sea, her hair moves in the wind and
// she waves now and then.
#pragma once

class TOmegaImageList;

class TSplashElowa {
public:
    explicit TSplashElowa(TOmegaImageList& images);

    int Left = 24;
    int Top = 176;

    void Frame();   // advances and draws, once per frame

private:
    TOmegaImageList& images_;
    int frame_ = 0;
};
