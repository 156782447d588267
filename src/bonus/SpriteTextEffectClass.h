// Comic words that pop up where an animal was hit ("ZACK!", "BAMM!"), rise a little and fade.
#pragma once

#include <array>
#include <string_view>

class TOmegaImageList;

class TSpriteTextEffect {
public:
    static constexpr int PopupCount = 20;

    explicit TSpriteTextEffect(TOmegaImageList& images);

    bool Visible = true;
    int BeginAlphaIdx = 250;
    int EndAlphaIdx = 50;
    int MinAlphaStep = 6;
    int MaxAlphaStep = 12;

    void Reset();
    // The next popup in turn, at (x, y): variant 0 "Pow", 1 "Bam". The twenty-first
    // overwrites the oldest.
    void Pop(int x, int y, int variant);
    void Update();
    void Draw() const;
    void Frame()
    {
        Update();
        Draw();
    }

    struct TPopup {
        bool Active = false;
        std::string_view Image;
        double X = 0, Y = 0;
        double Alpha = 0, AlphaStep = 0;
    };
    // Popup 1..20.
    const TPopup& Popup(int index) const { return popups_[static_cast<std::size_t>(index - 1)]; }
    int ActiveCount() const;
    int LastIndex() const { return last_; }

private:
    TOmegaImageList& images_;
    std::array<TPopup, PopupCount> popups_{};
    int last_ = 0;   // the popup used last, 1..20; 0 after Reset
};
