// The small fairies that keep the player company in some levels: they come in one by one from
// the screen's sides, fly at three depths (behind the board, over it, over the side panel) and
// shake a little dust off their wings as they go.
#pragma once

#include "board/GeneralDataClass.h"
#include "engine/SharedGameTypes.h"

#include <array>
#include <functional>
#include <string>

class TOmegaImageList;

class TInGameSmallFairies {
public:
    explicit TInGameSmallFairies(TOmegaImageList& images);

    static constexpr int kMaxFairies = 3;
    static constexpr int kDepthCount = 3;   // 1 behind the board, 2 over it, 3 over the side panel

    bool Visible = true;
    std::string ImgName = "InGameSmallFairy";
    int OrigFairyWidth = 32;   // the tile size of ImgName, read by LoadSizes
    int OrigFairyHeight = 32;
    int DirChangeMinInterval = 350;   // ms
    int AddingFairyInterval = 0;      // ms between two arrivals; 0 brings them all at once
    bool UseDimension = true;         // fly at the three depths, smaller further back; else all over the board
    float MoveStepSpeedLimit = 3;
    float MinSizeRatio = 0.6f;   // at the back
    float MaxSizeRatio = 1.0f;   // in front
    int DustCounterForTrigger = 2;   // wing beats from one puff of dust to the next
    float MinMoveStepForDust = 1.0f;   // a fairy hovering about sheds none
    // A puff of dust under a fairy flying `dir`, at her depth.
    std::function<void(TInGameSmallFairies& sender, int x, int y, TMoveDir dir, int dimension)> OnDustEffectRequest;

    // The level's fairies, at most kMaxFairies: the first comes at once, the others one per
    // AddingFairyInterval. Those already flying stay.
    void Start(int count);
    // Layer 1 advances the whole flock; every layer draws the fairies at its depth.
    void Frame(int layer);
    void Reset();
    void LoadSizes();

    int ActiveCount() const;
    int Expected() const { return expected_; }
    // The depth of fairy i (0 when she is not flying) and where she is.
    int DepthOf(int i) const;
    TPoint PositionOf(int i) const;

private:
    struct TFairy {
        bool Live = false;
        float X = 0, Y = 0, StepX = 0, StepY = 0;
        int Depth = 2;
        int Clock = 0, Wing = 0, Beats = 0;
    };
    void arrive();
    void advance();
    void newHeading(TFairy& f);
    float scaleOf(const TFairy& f) const;
    void draw(const TFairy& f);
    TOmegaImageList& images_;
    std::array<TFairy, kMaxFairies> fairies_{};
    int expected_ = 0;
    int untilNextArrival_ = 0;
};
