// A block of up to eight lines of bitmap text revealed letter by letter, each letter
// fading in on its own; the whole block can fade away. Tutorial balloons and the story
// strips tell everything through it.
#pragma once

#include "engine/GameFontTables.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

class TOmegaImageList;

struct TTextPoint {
    int X = 0;
    int Y = 0;
};

class TNarrationText {
public:
    static constexpr int MaxLines = 8;
    static constexpr int MaxLineLength = 100;

    explicit TNarrationText(TOmegaImageList& images);

    TGameFontKind FontKind = fkComic;
    int VertSpace = 17;
    int HorzSpaceAdd = 1;
    int CapsAdj = 0;           // pushes the story font's small letters down to its capitals' line
    int StartingAlpha = 25;
    int AlphaStep = 8;
    int MaxAlpha = 230;
    int VanishingAlphaStep = 25;
    int AlphaUpdateRepeat = 2;

    // Where the newest letter is drawn, so a pointer can follow the writing.
    std::function<void(TNarrationText& sender, TTextPoint pos)> OnTailPosUpdate;

    // Lines are separated by "|"; text is Windows-1252.
    void SetText(int x, int y, std::string_view text);
    void Clear();
    void StartVanishing() { vanishing_ = true; }
    void Draw();   // reveals, fades and draws, once per frame

    int LineCount(std::string_view text) const;
    int FirstLineWidth(std::string_view text) const;

    const std::string& Line(int line) const { return lines_[static_cast<std::size_t>(line - 1)]; }
    int LetterAlpha(int line, int index) const
    {
        return alphas_[static_cast<std::size_t>(line - 1)][static_cast<std::size_t>(index)];
    }
    bool IsRevealed() const { return cursorLine_ > MaxLines; }

private:
    void reveal();
    void fade();
    void paint();

    TOmegaImageList& images_;
    TTextPoint origin_;
    std::array<std::string, MaxLines> lines_;
    std::array<std::array<std::uint8_t, MaxLineLength>, MaxLines> alphas_{};
    int cursorLine_ = 1;    // 1..9; 9 once every line is revealed
    int cursorIndex_ = 0;
    bool vanishing_ = false;
};

// The writing of the speech balloons, Vevi's and the heroine's: the comic font in lines of
// kBalloonLineHeight, each letter fading in from faint, the whole vanishing as its balloon fades.
constexpr int kBalloonLineHeight = 19;
void SetUpBalloonWriting(TNarrationText& text, int maxAlpha, int vanishingAlphaStep);
