/*
 * Draws the result panel's four number lines and counts the earned-money line toward its target.
 * Setting either money value restarts that line. Each Update then moves the shown money one step
 * closer, and Draw prints all four lines, so Frame runs once per frame until the count stands.
 */
#include "BonusResultStatsClass.h"

#include "engine/GlobalGameTextClass.h"

#include <algorithm>
#include <charconv>
#include <string_view>

namespace {

constexpr int kLineGap = 33;
constexpr float kTextScale = 0.815f;

// The number's digits (and a suffix) in a buffer of the caller's: no text is allocated per frame.
struct TNumberText {
    char Chars[16];
    std::size_t Length;
    std::string_view View() const { return {Chars, Length}; }
};
TNumberText numberText(int value, std::string_view suffix = {})
{
    TNumberText text{};
    // The digits may fill at most 14 of the 16 chars, leaving two for the suffix; an int needs at
    // most 11. For example, 87 with "%" gives "87%", length 3.
    const auto end = std::to_chars(text.Chars, text.Chars + sizeof(text.Chars) - 2, value).ptr;
    text.Length = static_cast<std::size_t>(end - text.Chars);
    for (char c : suffix.substr(0, 2)) text.Chars[text.Length++] = c;
    return text;
}

}  // namespace

void TBonusResultStats::SetAcquiredMoney(int money)
{
    acquiredMoney_ = money;
    restartMoneyLine();
}

void TBonusResultStats::SetBONUSMoney(int money)
{
    bonusMoney_ = money;
    restartMoneyLine();
}

void TBonusResultStats::Update()
{
    if (shownMoney_ == acquiredMoney_) return;
    // A step below 1 is taken as 1, so the count always ends; at step 20 a target of 90 shows 20,
    // 40, 60, 80, 90.
    const int step = std::max(ProgressingMoneyStep, 1);
    shownMoney_ = shownMoney_ < acquiredMoney_ ? std::min(shownMoney_ + step, acquiredMoney_)
                                               : std::max(shownMoney_ - step, acquiredMoney_);
    // The count ticks on every second step.
    tick_ = !tick_;
    if (!tick_) PlaySound(Sfx("ScoreCount"));
}

void TBonusResultStats::Draw() const
{
    if (!GlobGameText) return;
    const struct {
        TNumberText Text;
        int ColorMode;   // 0 white, 1 yellow
    } lines[] = {
        {numberText(AnimalsHit), 0},
        {numberText(Accuracy, "%"), 0},
        {numberText(shownMoney_), 1},
        {numberText(bonusMoney_), 1},
    };
    // Each line sits 33 pixels below the one before.
    int y = Top;
    for (const auto& line : lines) {
        GlobGameText->DrawText(Left, y, line.Text.View(), kTextScale, -1, 255, 0, line.ColorMode);
        y += kLineGap;
    }
}
