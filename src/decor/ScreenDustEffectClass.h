// Motes of light drifting across many screens, each wandering slowly and fading in and out.
#pragma once

#include <array>

class TOmegaImageList;

class TScreenDustEffect {
public:
    explicit TScreenDustEffect(TOmegaImageList& images);

    bool Visible = true;
    int DustOrigWidth = 21;
    int DustOrigHeight = 21;
    int MoveStepSpeedLimit = 4;
    int MinSize = 8;
    int MaxSize = 10;
    int MinAlpha = 60;
    int MaxAlpha = 220;
    int StartingAlpha = 20;
    int MaxKind = 3;

    void Frame();   // advances and draws, once per frame
    void LoadSizes();

private:
    struct Mote {
        float X = 0, Y = 0, VX = 0, VY = 0;
        float Alpha = 0, AlphaStep = 0;
        int Size = 0;
        int Kind = 0;
        bool InUse = false;
    };
    void place(Mote& mote);

    TOmegaImageList& images_;
    std::array<Mote, 24> motes_{};
};
