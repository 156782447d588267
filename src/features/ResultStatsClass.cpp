#include "ResultStatsClass.h"

#include "engine/GameRounding.h"
#include "engine/GlobalGameTextClass.h"
#include "engine/ImageTable.h"
#include "engine/OmegaImageList.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

constexpr int kLineHeight = 33;
constexpr float kTextScale = 0.815f;

// Each product is rounded at once, computed in double from the float factor: 1050 × 0.85f
// is 892.50000xx and pays 893.
int times(int money, float factor)
{
    return RoundHalfEven(static_cast<double>(money) * static_cast<double>(factor));
}

}  // namespace

std::string MinutesAndSeconds(int seconds)
{
    // Negative times print as 0:00, and 605 prints as 10:05.
    const int s = std::max(seconds, 0);
    char text[24];
    std::snprintf(text, sizeof text, "%d:%02d", s / 60, s % 60);
    return text;
}

TResultStats::TResultStats(TOmegaImageList& images, TGlobalGameText& text)
    : images_(images)
    , text_(text)
{
    bestTimePulse_.SetUp(100, 400, 40, 35);
    bestTimePulse_.SetRangeMax(255);
}

void TResultStats::Reset()
{
    SetMoneyBonus(0);
    soundToggle_ = false;
    bestTimePulse_.SetUp(100, 400, 40, 35);
}

void TResultStats::SetMoneyBonus(int money)
{
    moneyBonus_ = money;
    shownMoney_ = 0;
}

int TResultStats::GeneralGoldMoney(int islandIdx) const
{
    switch (islandIdx) {
    case 2: return Island2GeneralGoldMoney;
    case 3: return Island3GeneralGoldMoney;
    case 4: return Island4GeneralGoldMoney;
    case 5: return Island5GeneralGoldMoney;
    default: return Island1GeneralGoldMoney;
    }
}

int TResultStats::MoneyFor(int islandIdx, TMedalKind medal, TLevelKind levelKind, TGameObjective objective) const
{
    // Unlike GeneralGoldMoney, an island outside 1..5 pays nothing here.
    int m = islandIdx >= 1 && islandIdx <= 5 ? GeneralGoldMoney(islandIdx) : 0;
    m = times(m, levelKind == lkAction ? ActionFactor : levelKind == lkChallenge ? ChallengeFactor : NormalFactor);
    switch (medal) {
    case mdBronze: m = times(m, BronzeFactor); break;
    case mdSilver: m = times(m, SilverFactor); break;
    case mdGold: m = times(m, GoldFactor); break;
    case mdNone: m = 0; break;
    }
    // Island 2, action level, gold, boss stage: 1050 × 0.7 = 735, then × 1.0 = 735, then × 2 =
    // 1470. No medal pays 0 whatever follows.
    if (objective == goBeatMonster) m = times(m, BossStageFactor);
    return m;
}

void TResultStats::Update()
{
    if (!Visible) return;
    bestTimePulse_.Step();
    if (shownMoney_ == moneyBonus_) return;
    // A step of 0 would never arrive.
    const int step = std::max(ProgressingMoneyStep, 1);
    // Moves toward the bonus from either side without passing it: a bonus of 50 at step 20 shows
    // 20, then 40, then 50.
    shownMoney_ = shownMoney_ < moneyBonus_ ? std::min(shownMoney_ + step, moneyBonus_)
                                            : std::max(shownMoney_ - step, moneyBonus_);
    // The counting sound plays on every other step: the first, the third and so on.
    soundToggle_ = !soundToggle_;
    if (soundToggle_) PlaySound(Sfx("ScoreCount"));
}

void TResultStats::Draw() const
{
    if (!Visible) return;
    text_.DrawText(Left, Top, MinutesAndSeconds(PlayingTime), kTextScale, 0, 255, 0, 0);
    if (NewBestTime())
        if (TImageListItem* sign = images_.Find(Img("NewBestTimeText")))
            sign->DrawColor(Left - 52, Top + 5, 0, 0, 0, 1, 1, 255, 255, 255,
                            std::clamp(bestTimePulse_.RoundedValue(), 0, 255), 0, 0);
    const int best = ShownBestTime();
    // A shown best time of 0 or less prints a dash.
    text_.DrawText(Left, Top + kLineHeight, best > 0 ? MinutesAndSeconds(best) : "-", kTextScale, 0, 255, 0, 0);
    text_.DrawText(Left, Top + 2 * kLineHeight, std::to_string(LevelScore), kTextScale, 0, 255, 0, 0);
    text_.DrawText(Left, Top + 3 * kLineHeight, std::to_string(shownMoney_), kTextScale, 0, 255, 0, 1);
}
