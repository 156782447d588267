// Butterflies fluttering over the heroine's island, pink and blue, each kind shown only once
// it is bought. They keep to the sky and the plants, never over the island's panels.
#pragma once

#include "WanderingFlight.h"

#include <array>

class TOmegaImageList;

class TElosButterflies {
public:
    explicit TElosButterflies(TOmegaImageList& images);

    int ButterflyOrigWidth = 21;
    int ButterflyOrigHeight = 21;
    int DirChangeMinInterval = 350;   // ms
    bool PinkEnabled = true;
    bool BlueEnabled = true;
    float HeightRatioFactor = 1.0f;   // lower on the screen is nearer, so larger
    float MoveStepSpeedLimit = 2;
    float MinSizeRatio = 0.35f;
    float MaxSizeRatio = 0.5f;

    void Frame();
    int Shown() const;

private:
    struct TButterfly {
        TWanderer Flight;
        int Flap = 0;
        bool Pink = true;
    };
    TOmegaImageList& images_;
    std::array<TButterfly, 8> butterflies_{};
};
