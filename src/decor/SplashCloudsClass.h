// Clouds drifting slowly over the splash screen's sky.
#pragma once

#include <array>
#include <string_view>

class TOmegaImageList;

class TSplashClouds {
public:
    explicit TSplashClouds(TOmegaImageList& images);
    void Frame();   // advances and draws, once per frame

private:
    struct Cloud {
        std::string_view Image;
        float X;
        int Y;
        float Speed;
    };
    TOmegaImageList& images_;
    std::array<Cloud, 3> clouds_;
};
