// The credits: role captions and names scrolling up inside the credits window, each line
// fading in below and out at the top; after the last line they start again.
#pragma once

#include <array>
#include <string>
#include <string_view>

class TGlobalGameText;

class TCreditLines {
public:
    static constexpr int MaxLines = 40;
    static constexpr int MaxTextLength = 40;
    enum TStyle { clName = 0, clCaption = 1 };   // names and empty lines; role captions

    struct TLine {
        bool Active = false;
        std::string Text;   // Windows-1252
        int Style = clName;
        double Position = 0;
        int Alpha = 0;
    };

    explicit TCreditLines(TGlobalGameText& globGameText);

    int Left = 0;
    int Top = 0;
    int HorzAreaWidth = 250;
    int MaxVertPos = 175;
    int LinesPerView = 11;
    int LineGap = 12;
    int StartingAlpha = 45;
    int MaxAlpha = 240;

    // A 41st line takes the place of the 40th; a text is cut to 40 characters.
    void AddLine(std::string_view text, int style);
    // Every line inactive at the bottom, then the game's credits added in order.
    void Reset();
    // Reset, and the first line starts scrolling.
    void Restart();
    void Frame();   // scrolls, fades and draws, once per frame

    int LineCount() const { return count_; }
    const TLine& Line(int n) const { return lines_[static_cast<std::size_t>(n - 1)]; }   // 1..MaxLines

private:
    void clear();
    void draw(const TLine& line);

    TGlobalGameText& text_;
    std::array<TLine, MaxLines> lines_{};
    int count_ = 0;
};
