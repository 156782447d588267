/*
 * Fills the result panel the same way TBonusStagePayments::ScoreStage does, but leaves it to the
 * caller to give the letters' money to the money counter.
 */
#include "BonusStageScoring.h"

#include "AcquiredBonusLettersClass.h"
#include "BonusAnimalsClass.h"
#include "BonusResultStatsClass.h"

int ScoreBonusStage(const TBonusAnimals& animals, const TAcquiredBonusLetters& letters, TBonusResultStats& result)
{
    const int lettersMoney = letters.AllAcquired() ? animals.BONUSLettersMoney : 0;
    result.AnimalsHit = animals.AnimalsHit();
    result.Accuracy = animals.Accuracy();
    result.SetAcquiredMoney(animals.MoneyEarned());
    result.SetBONUSMoney(lettersMoney);
    return lettersMoney;
}
