// A spider web being torn off a tile: it stretches and falls apart.
#pragma once

#include "board/GeneralDataClass.h"

#include <array>

class TOmegaImageList;

class TWebEffect {
public:
    static constexpr int kEffects = 20;

    explicit TWebEffect(TOmegaImageList& images);

    bool Visible = true;
    int OrigWebWidth = 45;   // the tile size of "Web" once loaded
    int OrigWebHeight = 45;
    int BoardLeft = kBoardLeft;
    int BoardTop = kBoardTop;

    void Start(TPoint tile);
    void Frame();
    void Reset();
    void LoadSizes();
    int ActiveCount() const;

private:
    struct TTear {
        bool Active = false;
        int X = 0, Y = 0;
        int Counter = 0;
        double Size = 0;
    };
    TOmegaImageList& images_;
    std::array<TTear, kEffects> tears_{};
    std::size_t next_ = 0;
};
