// The level display of a volume on the options window: a frame with a fill that grows or
// shrinks towards the position, 2 pixels a frame. The minus and plus buttons beside it
// belong to the options screen.
#pragma once

class TOmegaImageList;

class TVolumeBar {
public:
    explicit TVolumeBar(TOmegaImageList& images);

    int Left = 0;
    int Top = 0;
    // Replaced from "VolumeFill" once loaded: its width, and half its height (it holds
    // the disabled fill above the enabled one).
    int FillWidth = 123;
    int FillHeight = 11;
    bool Enabled = true;

    int Position() const { return position_; }
    void SetPosition(int position);      // clamped to 0..100; the fill then moves towards it
    void SetPositionNow(int position);   // the fill jumps there
    void Draw();
    void LoadSize();

    int TargetFill() const { return targetFill_; }
    int ShownFill() const { return shownFill_; }

private:
    static constexpr int kFillOffsetX = 16;   // where the fill sits inside the frame
    static constexpr int kFillOffsetY = 8;
    static constexpr int kFillStep = 2;

    TOmegaImageList& images_;
    int position_ = 0;
    int targetFill_ = 0;
    int shownFill_ = 0;
};
