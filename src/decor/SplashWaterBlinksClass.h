// Sunlight glinting on the splash screen's sea: short sparkles at random spots on the water.
#pragma once

#include <array>

class TOmegaImageList;

class TSplashWaterBlinks {
public:
    explicit TSplashWaterBlinks(TOmegaImageList& images);

    // The sea's band on the screen.
    int SeaLeft = 260, SeaTop = 330, SeaRight = 800, SeaBottom = 470;

    void Frame();   // advances and draws, once per frame

private:
    struct Blink {
        int X = 0, Y = 0;
        int Age = 0;
        int Life = 0;   // 0: free
    };
    TOmegaImageList& images_;
    std::array<Blink, 14> blinks_{};
};
