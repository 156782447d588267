// The hammer's blow: a big hammer swings down onto its tile, strikes, and fades away.
#pragma once

#include "audio/PlaySound.h"
#include "board/GeneralDataClass.h"
#include "engine/AnimDataClass.h"

#include <functional>

class TOmegaImageList;

class THammerEffect {
public:
    explicit THammerEffect(TOmegaImageList& images);

    bool Visible = true;
    int PointerAdjustX = -44;   // the swing's top-left from its tile's top-left
    int PointerAdjustY = -40;
    int HitAnimPos = 17;        // the frame of the swing that strikes
    int AlphaStep = 30;
    int MinHammerAlpha = 60;
    int ShadowAlpha = 60;
    int ShadowAdjustX = 3;
    int ShadowAdjustY = 6;
    int BoardLeft = kBoardLeft;
    int BoardTop = kBoardTop;
    TPlaySound PlaySound;

    std::function<void(THammerEffect& sender, TPoint hitTilePos)> OnHit;

    // A second blow while one swings lands the first one's strike at once, then swings anew.
    void Start(TPoint tile);
    void Stop();
    void ProcessFrame();

    bool Active() const { return active_; }
    // Struck already; only fading away.
    bool HasHit() const { return hit_; }
    TPoint Tile() const { return tile_; }

private:
    void strike();

    TOmegaImageList& images_;
    TAnimData swing_;
    TPoint tile_;
    int alpha_ = 255;
    float scale_ = 0.2f;
    bool active_ = false;
    bool hit_ = false;
};
