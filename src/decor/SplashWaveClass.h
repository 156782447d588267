// The surf rolling in along the splash screen's shore.
#pragma once

class TOmegaImageList;

class TSplashWave {
public:
    explicit TSplashWave(TOmegaImageList& images);

    int Top = 420;

    void Frame();   // advances and draws, once per frame

private:
    TOmegaImageList& images_;
    int frame_ = 0;
};
