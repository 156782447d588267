/*
 * Scrolls the credit list upwards in a loop. Reset fills the line slots from kCredits, and Restart
 * switches on only the first line. Each Frame moves active lines up one unit, fading them in and
 * then out near the top. A line switches on the next slot once it is LineGap below its start. When
 * no line is left active, Frame calls Restart.
 */
#include "CreditLinesClass.h"

#include "engine/GameRounding.h"
#include "engine/GlobalGameTextClass.h"

#include <algorithm>
#include <cmath>

namespace {

struct TCredit {
    const char* Text;   // Windows-1252
    int Style;
};

constexpr TCredit C(const char* text) { return {text, TCreditLines::clCaption}; }
constexpr TCredit N(const char* text) { return {text, TCreditLines::clName}; }
// A blank line that spaces the groups apart.
constexpr TCredit kEmpty{"", TCreditLines::clName};

// The game was made by its own studios; no person is named.
constexpr TCredit kCredits[] = {
    C("Verleger"), N("Rosavine"), kEmpty,
    C("Produzent"), N("Lumenfeld"),
    C("Entwickler"), N("Kleeblatt"), kEmpty,
    C("Konzept"), N("Das Verdalune-Team"),
    C("Spieldesign"), N("Das Verdalune-Team"), kEmpty,
    C("Projektleiter & Programmierer"), N("Das Verdalune-Team"),
    C("K\xFCnstlerischer Leiter"), N("Lumenfeld"), kEmpty,
    C("Musik & SFX"), N("Kleeblatt"), N("Das Verdalune-Team"), kEmpty,
    C("Besonderen Dank an alle"), N("Beta Tester"),
};

// Moves value towards target by step without passing it.
int towards(int value, int target, int step)
{
    // Example: towards(250, 255, 15) gives 255, and towards(10, 0, 20) gives 0.
    return value < target ? std::min(target, value + step) : std::max(target, value - step);
}

}  // namespace

TCreditLines::TCreditLines(TGlobalGameText& globGameText)
    : text_(globGameText)
{
}

void TCreditLines::AddLine(std::string_view text, int style)
{
    // count_ stops at MaxLines, so further lines overwrite the last slot. Text is cut to
    // MaxTextLength.
    count_ = std::min(count_ + 1, MaxLines);
    TLine& line = lines_[static_cast<std::size_t>(count_ - 1)];
    line.Text = std::string(text.substr(0, MaxTextLength));
    line.Style = style;
}

void TCreditLines::clear()
{
    // Every slot becomes inactive at MaxVertPos with alpha 0.
    for (TLine& line : lines_) line = TLine{false, "", clName, static_cast<double>(MaxVertPos), 0};
    count_ = 0;
}

void TCreditLines::Reset()
{
    clear();
    for (const TCredit& credit : kCredits) AddLine(credit.Text, credit.Style);
}

void TCreditLines::Restart()
{
    Reset();
    lines_[0].Active = true;
    lines_[0].Alpha = StartingAlpha;
}

void TCreditLines::Frame()
{
    for (int i = 1; i <= MaxLines; ++i) {
        TLine& line = lines_[static_cast<std::size_t>(i - 1)];
        if (!line.Active) continue;
        line.Position -= 1;
        line.Alpha = line.Position < LineGap ? towards(line.Alpha, 0, 20) : towards(line.Alpha, MaxAlpha, 15);
        // Blank slots past count_ also switch on and scroll, so one cycle runs through all
        // MaxLines slots before Restart.
        if (line.Position <= MaxVertPos - LineGap && i < MaxLines) {
            TLine& next = lines_[static_cast<std::size_t>(i)];
            if (!next.Active) {
                next.Active = true;
                next.Alpha = StartingAlpha;
            }
        }
        if (line.Position <= 0) line.Active = false;
        // Drawn even on the frame it switches off.
        draw(line);
    }
    const bool anyActive = std::any_of(lines_.begin(), lines_.end(), [](const TLine& line) { return line.Active; });
    if (!anyActive) Restart();
}

void TCreditLines::draw(const TLine& line)
{
    const bool caption = line.Style == clCaption;
    const float scale = caption ? 0.7f : 0.6f;
    const int width = text_.TextWidth(line.Text, 0, scale);
    const int x = Left + (HorzAreaWidth - width) / 2;
    // Captions sit one unit higher, and the fractional position is rounded half to even.
    const int y = RoundHalfEven(Top + line.Position - (caption ? 1 : 0));
    text_.DrawText(x, y, line.Text, scale, 0, line.Alpha, 0, caption ? 1 : 0);
}
