// Small fairies flying about: over the heroine's island once she has bought them, at the
// story's ending, and in some levels. They keep clear of the panels at the screen's edges.
#pragma once

#include "WanderingFlight.h"

#include <functional>
#include <string>
#include <vector>

class TOmegaImageList;

class TSmallFairies {
public:
    explicit TSmallFairies(TOmegaImageList& images);

    bool Visible = true;
    std::string ImgName = "SmallFairy";
    int DirChangeMinInterval = 350;   // ms
    int VisibleFairiesCount = 3;
    float MoveStepSpeedLimit = 2.5f;
    float MinSizeRatio = 0.7f;
    float MaxSizeRatio = 1.0f;
    std::function<void(TSmallFairies& sender, int x, int y)> OnDustEffectRequest;

    void Frame();

private:
    struct TFairy {
        TWanderer Flight;
        int Wing = 0;
    };
    TOmegaImageList& images_;
    std::vector<TFairy> fairies_;
};
