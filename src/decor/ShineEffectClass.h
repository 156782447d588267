// A burst of light that blooms out of a point and fades: where a hammer strikes, where the
// fairy's magic lands.
#pragma once

#include <array>

class TOmegaImageList;

class TShineEffect {
public:
    explicit TShineEffect(TOmegaImageList& images);

    bool Visible = true;
    int StartingSize = 20;
    int SizeIncrement = 60;   // the first frame's growth; each frame grows by SizeDecrement/SizeIncrement of the last
    int SizeDecrement = 50;
    int MaxSize = 200;
    int OrigShineWidth = 180;   // the tile size of "ShineEffect", read by LoadSizes
    int OrigShineHeight = 180;
    int InitialAlpha = 90;
    int AlphaDecrement = 8;
    int PosAdjustX = 18;   // from the point given to the burst's middle
    int PosAdjustY = 18;

    static constexpr int kShineCount = 6;

    void Start(int x, int y);
    void Frame();
    void Reset();
    void LoadSizes();
    bool Active() const;

private:
    struct TShine {
        bool Live = false;
        int X = 0, Y = 0;
        double Size = 0, Growth = 0;
        int Alpha = 0;
        int Angle = 0;
    };
    TOmegaImageList& images_;
    std::array<TShine, kShineCount> shines_{};
    int cursor_ = 0;
};
