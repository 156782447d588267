// What a bonus stage pays and how: every hit ladybug pays score and money at once, a money
// bag pays when it reaches the money counter, a tool when it reaches its wall, a letter
// flies to its slot, and the five letters together pay a lump sum at the end. This connects
// the stage's parts to each other and to the score and money displays; the main window owns
// the parts and answers what only it knows through the events below.
#pragma once

#include "audio/PlaySound.h"
#include "board/GeneralDataClass.h"

#include <functional>

class TBonusAnimals;
class TSpriteTextEffect;
class TFlowingMoneyIcon;
class TFlowingBonusLetters;
class TAcquiredBonusLetters;
class TBonusResultStats;
class TJackpotScore;
class TMoneyEffect;

struct TBonusStageParts {
    TBonusAnimals& Animals;
    TSpriteTextEffect& Words;
    TFlowingMoneyIcon& MoneyIcon;
    TFlowingBonusLetters& FlyingLetters;
    TAcquiredBonusLetters& Letters;
    TBonusResultStats& Result;
    TJackpotScore& Score;
    TJackpotScore& Money;
    TMoneyEffect& MoneyLabels;
};

// Where a money bag flies to: the money counter.
constexpr int kMoneyBagTargetX = 722, kMoneyBagTargetY = 16;

class TBonusStagePayments {
public:
    // Assigns the parts' events to the handlers below and aims the money bag at the counter.
    explicit TBonusStagePayments(const TBonusStageParts& parts);
    TBonusStagePayments(const TBonusStagePayments&) = delete;   // the events hold on to this one
    TBonusStagePayments& operator=(const TBonusStagePayments&) = delete;

    TPlaySound PlaySound;

    // ---- What the main window adds; unassigned, nothing happens ----
    // A shine burst where a ladybug was hit.
    std::function<void(int x, int y)> OnShineBurst;
    // A puff of dust under a tumbling ladybug.
    std::function<void(int x, int y)> OnDustPuff;
    // A won tool (boMagicKey, boBroom, boAerosol) starts its flight to the wall from `from`.
    std::function<void(TBonusKind tool, TPoint from)> OnToolWon;
    // How many of the tool the player holds, and whether its icon is flying to the wall now.
    std::function<void(TBonusKind tool, int& held, bool& iconInFlight)> OnHeldToolQuestion;
    // The result window shows the medal shine of this medal.
    std::function<void(TMedalKind medal)> OnMedalShine;

    // ---- Handlers ----
    void PayHit(TPoint hitPos, TBonusKind kind, int amount, char letter);
    bool MayAddTool(TBonusKind tool) const;
    void MoneyBagArrived(int amount);
    void LetterArrived(char letter);
    void WordComplete();
    // The closing comment has waved: the letters' money goes to the money counter (the last
    // 90 counted, then rounded to tens) and the result lines are filled. Returns that money:
    // the island's sum with all five letters, else 0.
    int ScoreStage();
    // The result window has arrived: a silver shine and the high jingle for the whole word.
    void ResultWindowArrived();

private:
    TBonusStageParts parts_;
};
