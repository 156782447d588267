/*
 * Reveals a block of bitmap text one letter at a time and fades each letter on its own. SetText
 * splits the text into lines and resets the reveal cursor. Each Draw then runs three steps in
 * order: reveal gives the next letters their starting alpha, fade raises every lit letter or
 * lowers all of them once vanishing, and paint draws each letter at its own alpha. alphas_ holds
 * one alpha per line and letter, in step with lines_.
 */
#include "NarrationTextClass.h"

#include "engine/OmegaImageList.h"

#include <algorithm>

TNarrationText::TNarrationText(TOmegaImageList& images)
    : images_(images)
{
}

void TNarrationText::Clear()
{
    for (auto& line : lines_) line.clear();
    for (auto& row : alphas_) row.fill(0);
    cursorLine_ = 1;
    cursorIndex_ = 0;
    vanishing_ = false;
}

void TNarrationText::SetText(int x, int y, std::string_view text)
{
    Clear();
    origin_ = TTextPoint{x, y};
    std::size_t start = 0;
    // Lines after the eighth are dropped. Each part is cut to MaxLineLength characters before
    // FontFilter. An empty text gives one empty line, and "a|b" gives "a" and "b".
    for (int line = 0; line < MaxLines && start <= text.size(); ++line) {
        const std::size_t bar = text.find('|', start);
        const std::string_view part = text.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start);
        lines_[static_cast<std::size_t>(line)] = FontFilter(FontKind, part.substr(0, MaxLineLength));
        if (bar == std::string_view::npos) break;
        start = bar + 1;
    }
}

int TNarrationText::LineCount(std::string_view text) const
{
    if (text.empty()) return 0;
    return 1 + static_cast<int>(std::count(text.begin(), text.end(), '|'));
}

int TNarrationText::FirstLineWidth(std::string_view text) const
{
    return FontTextWidth(FontKind, text.substr(0, text.find('|')), 0, 1.0f);
}

void TNarrationText::Draw()
{
    reveal();
    fade();
    paint();
}

// Revealing goes on while vanishing: late letters appear faintly and fade with the rest.
void TNarrationText::reveal()
{
    for (int repeat = 0; repeat < AlphaUpdateRepeat; ++repeat) {
        if (cursorLine_ > MaxLines) return;
        ++cursorIndex_;
        const std::string& line = lines_[static_cast<std::size_t>(cursorLine_ - 1)];
        // Stepping past a line's end uses up one step to move to the next line. A 3-letter line
        // therefore takes 4 steps, and an empty line still takes 1.
        if (cursorIndex_ > static_cast<int>(line.size())) {
            ++cursorLine_;
            cursorIndex_ = 0;
        } else {
            alphas_[static_cast<std::size_t>(cursorLine_ - 1)][static_cast<std::size_t>(cursorIndex_ - 1)] =
                static_cast<std::uint8_t>(std::clamp(StartingAlpha, 0, 255));
        }
    }
}

void TNarrationText::fade()
{
    for (auto& row : alphas_)
        for (std::uint8_t& alpha : row) {
            // Only letters already reached by reveal have a nonzero alpha, so unrevealed letters
            // stay invisible while lit ones rise to the smaller of MaxAlpha and 255.
            if (vanishing_)
                alpha = static_cast<std::uint8_t>(std::max(alpha - VanishingAlphaStep, 0));
            else if (alpha != 0)
                alpha = static_cast<std::uint8_t>(std::clamp(alpha + AlphaStep, 0, std::min(MaxAlpha, 255)));
        }
}

void TNarrationText::paint()
{
    for (int line = 1; line <= MaxLines; ++line) {
        const std::string& text = lines_[static_cast<std::size_t>(line - 1)];
        int offset = 0;
        for (std::size_t i = 0; i < text.size(); ++i) {
            const char c = text[i];
            const bool capital = FontKind == fkBlackadder && IsStoryCapital(c);
            const int shift = FontKind == fkBlackadder && !capital ? CapsAdj : 0;
            offset += FontKerning(FontKind, c);
            const int alpha = alphas_[static_cast<std::size_t>(line - 1)][i];
            const TTextPoint at{origin_.X + offset, origin_.Y + (line - 1) * VertSpace + shift};
            if (alpha > 0) {
                if (TImageListItem* glyphs = images_.Find(FontGlyphImage(FontKind, c)))
                    glyphs->DrawColor(at.X, at.Y, 0, 0, 0, 1, 1, 255, 255, 255, alpha, FontGlyph(FontKind, c), 0);
            }
            // reveal sets a letter to StartingAlpha and fade adds AlphaStep in the same Draw, so
            // only a just-revealed letter matches (25 + 8 = 33 with the defaults). With several
            // letters revealed in one Draw, the last one reported is the latest.
            if (alpha == StartingAlpha + AlphaStep && !vanishing_ && OnTailPosUpdate) OnTailPosUpdate(*this, at);
            offset += FontWidth(FontKind, c) + HorzSpaceAdd;
        }
    }
}

// Balloon writing reveals one letter per frame. A new letter shows at 30 + 12 = 42 in the frame it
// appears and gains 12 per frame after that.
void SetUpBalloonWriting(TNarrationText& text, int maxAlpha, int vanishingAlphaStep)
{
    text.FontKind = fkComic;
    text.VertSpace = kBalloonLineHeight;
    text.HorzSpaceAdd = 0;
    text.CapsAdj = 5;
    text.StartingAlpha = 30;
    text.AlphaStep = 12;
    text.MaxAlpha = maxAlpha;
    text.AlphaUpdateRepeat = 1;
    text.VanishingAlphaStep = vanishingAlphaStep;
}
