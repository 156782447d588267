/*
 * Wires the bonus stage's parts together: the constructor routes the animals', money bag's and
 * letters' events to the handlers here, which pay score and money, start the flying icons and play
 * sounds. ScoreStage closes the stage by paying the letters' money and filling the result panel,
 * and ResultWindowArrived follows with the medal and jingle.
 */
#include "BonusStagePayments.h"

#include "AcquiredBonusLettersClass.h"
#include "BonusAnimalsClass.h"
#include "BonusResultStatsClass.h"
#include "FlowingBonusLettersClass.h"
#include "FlowingMoneyIconClass.h"
#include "SpriteTextEffectClass.h"
#include "engine/GameRandom.h"
#include "features/JackpotScoreClass.h"
#include "features/MoneyEffectClass.h"

namespace {

constexpr int kScorePerHit = 12;
constexpr int kBagCountedPart = 15;       // money of a bag the counter counts up
constexpr int kLettersCountedPart = 90;

}  // namespace

TBonusStagePayments::TBonusStagePayments(const TBonusStageParts& parts)
    : parts_(parts)
{
    parts_.MoneyIcon.TargetPosX = kMoneyBagTargetX;
    parts_.MoneyIcon.TargetPosY = kMoneyBagTargetY;
    // The lambdas keep this object's address, so it must outlive the parts whose events it sets.
    parts_.Animals.OnHit = [this](TBonusAnimals&, TPoint hitPos, TBonusKind kind, int amount, char letter) {
        PayHit(hitPos, kind, amount, letter);
    };
    parts_.Animals.OnMayAddToolQuestion = [this](TBonusAnimals&, TBonusKind tool, bool& mayAdd) {
        mayAdd = MayAddTool(tool);
    };
    parts_.Animals.OnFallingPosUpdate = [this](TBonusAnimals&, TPoint pos) {
        // The dust puff is shifted 42 pixels right of the tumbling animal's reported position.
        if (OnDustPuff) OnDustPuff(pos.X + 42, pos.Y);
    };
    parts_.MoneyIcon.OnArrive = [this](TFlowingMoneyIcon&, int amount) { MoneyBagArrived(amount); };
    parts_.FlyingLetters.OnArrive = [this](TFlowingBonusLetters&, char letter) { LetterArrived(letter); };
    parts_.Letters.OnComplete = [this](TAcquiredBonusLetters&) { WordComplete(); };
}

void TBonusStagePayments::PayHit(TPoint hitPos, TBonusKind kind, int amount, char letter)
{
    if (OnShineBurst) OnShineBurst(hitPos.X + 15, hitPos.Y + 15);
    parts_.Words.Pop(hitPos.X, hitPos.Y, Random(2) == 1 ? 1 : 0);
    // Every hit, whatever it carried, pays 12 score and the island's money per animal at once; a
    // bag's own label takes the place of the per-animal one.
    const int perAnimal = parts_.Animals.MoneyPerAnimal;
    parts_.Score.Add(kScorePerHit);
    parts_.Money.Add(perAnimal);
    if (kind != boMoney) parts_.MoneyLabels.Add(hitPos.X + 15, hitPos.Y + 30, perAnimal);
    switch (kind) {
    case boMoney:
        // The bag's money is shown now and paid when the bag reaches the counter.
        parts_.MoneyLabels.Add(hitPos.X, hitPos.Y + 30, amount);
        parts_.MoneyIcon.Start(hitPos, amount);
        break;
    case boMagicKey:
    case boBroom:
    case boAerosol:
        if (OnToolWon) OnToolWon(kind, hitPos);
        break;
    // The letter flies to the slot the acquired letters give it, and is acquired only on arrival
    // in LetterArrived.
    case boLetter: parts_.FlyingLetters.Start(letter, hitPos, parts_.Letters.SlotOf(letter)); break;
    case boScore: break;
    }
}

bool TBonusStagePayments::MayAddTool(TBonusKind tool) const
{
    int held = 0;
    bool iconInFlight = false;
    // Unanswered, the player counts as holding none with nothing in flight.
    if (OnHeldToolQuestion) OnHeldToolQuestion(tool, held, iconInFlight);
    return MayOfferBonusTool(held, iconInFlight);
}

void TBonusStagePayments::MoneyBagArrived(int amount)
{
    PlaySound(Sfx("ToolAcquired"));
    // The counter counts up only the last 15 of the bag's money.
    parts_.Money.AddShowingTheLastPart(amount, kBagCountedPart, 0);
}

void TBonusStagePayments::LetterArrived(char letter)
{
    PlaySound(Sfx("BonusLetter"));
    parts_.Letters.Acquire(letter);
}

void TBonusStagePayments::WordComplete()
{
    PlaySound(Sfx("ShuffleNotify"));
}

int TBonusStagePayments::ScoreStage()
{
    const TBonusAnimals& animals = parts_.Animals;
    // Without all five letters nothing is added and the money counter is left unrounded.
    const int lettersMoney = parts_.Letters.AllAcquired() ? animals.BONUSLettersMoney : 0;
    // Only the whole word rounds the money after a stage.
    if (lettersMoney > 0) {
        parts_.Money.AddShowingTheLastPart(lettersMoney, kLettersCountedPart, 0);
        parts_.Money.RoundToTens();
    }
    TBonusResultStats& result = parts_.Result;
    result.AnimalsHit = animals.AnimalsHit();
    result.Accuracy = animals.Accuracy();
    result.SetAcquiredMoney(animals.MoneyEarned());
    // Either order of the two setters ends the same, since each restarts the line from both
    // current values.
    result.SetBONUSMoney(lettersMoney);
    return lettersMoney;
}

void TBonusStagePayments::ResultWindowArrived()
{
    if (parts_.Letters.AllAcquired()) {
        if (OnMedalShine) OnMedalShine(mdSilver);
        PlaySound(Sfx("NotifyHigh"));
    } else {
        PlaySound(Sfx("NotifyLow"));
    }
}
