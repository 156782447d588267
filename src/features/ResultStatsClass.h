// The statistics on the stage result: playing time, best time, the level's score and the
// money earned, counting up; and the money a cleared level pays.
#pragma once

#include "audio/PlaySound.h"
#include "board/GeneralDataClass.h"
#include "engine/ValueUpDownClass.h"

class TOmegaImageList;
class TGlobalGameText;

class TResultStats {
public:
    TResultStats(TOmegaImageList& images, TGlobalGameText& text);

    bool Visible = true;
    int Left = 0;
    int Top = 0;
    int ProgressingMoneyStep = 20;   // money per update; at least 1 where it counts
    int PlayingTime = 30;            // seconds
    int BestTime = 30;
    int LevelScore = 0;
    int Island1GeneralGoldMoney = 1050;
    int Island2GeneralGoldMoney = 1050;
    int Island3GeneralGoldMoney = 1050;
    int Island4GeneralGoldMoney = 1050;
    int Island5GeneralGoldMoney = 1050;
    float BronzeFactor = 0.85f;
    float SilverFactor = 0.95f;
    float GoldFactor = 1.0f;
    float ActionFactor = 0.7f;
    float ChallengeFactor = 1.3f;
    float NormalFactor = 1.0f;
    float BossStageFactor = 2.0f;
    TPlaySound PlaySound;

    int MoneyBonus() const { return moneyBonus_; }
    // Setting it starts the count from 0.
    void SetMoneyBonus(int money);

    // What a cleared level pays before its combo money.
    int MoneyFor(int islandIdx, TMedalKind medal, TLevelKind levelKind, TGameObjective objective) const;
    // The general gold money of island 1..5; island 1's for any other.
    int GeneralGoldMoney(int islandIdx) const;

    // No money to show, the new-best sign's pulse from its start.
    void Reset();
    void Update();
    void Draw() const;
    void Frame()
    {
        Update();
        Draw();
    }

    int ShownMoney() const { return shownMoney_; }
    // A first win or a faster one is announced, and the best-time line then shows the new
    // best: the sign never stands beside an empty or an older, slower time.
    bool NewBestTime() const { return BestTime <= 0 || PlayingTime < BestTime; }
    int ShownBestTime() const { return NewBestTime() ? PlayingTime : BestTime; }
    bool IsIdle() const { return shownMoney_ == moneyBonus_; }

private:
    TOmegaImageList& images_;
    TGlobalGameText& text_;
    int moneyBonus_ = 0;
    int shownMoney_ = 0;
    bool soundToggle_ = false;
    TValueUpDown bestTimePulse_;
};

// "1:15" for 75 seconds.
std::string MinutesAndSeconds(int seconds);
