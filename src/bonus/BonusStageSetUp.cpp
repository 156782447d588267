/*
 * Holds the per-island ladybug values and applies them, together with the tuning all bonus stages
 * share, to a TBonusAnimals before a stage starts.
 */
#include "BonusStageSetUp.h"

#include "BonusAnimalsClass.h"
#include "engine/ImageTable.h"

#include <algorithm>

namespace {

// Each row holds one island's speed ratio, money per ladybug, money in a bag and money for all
// five letters.
constexpr TBonusIslandValues kIslandValues[5] = {
    {0.63f, 4, 35, 450}, {0.749f, 5, 40, 550}, {0.861f, 6, 45, 650}, {0.966f, 7, 50, 750}, {1.078f, 8, 55, 850},
};

}  // namespace

const TBonusIslandValues& BonusIslandValues(int island)
{
    // Island 0 takes row 1 and island 9 takes row 5.
    return kIslandValues[std::clamp(island, 1, 5) - 1];
}

void SetUpLadybugs(TBonusAnimals& animals, int island, TToolKind unlockedTools)
{
    animals.AnimalKind = anLadybugs;
    animals.AnimalImage = Img("LadyBug");
    animals.AnimalHitImage = Img("LadyBugHit");
    animals.SpecialAnimalImage = Img("SpecialLadyBug");
    animals.SpecialAnimalHitImage = Img("SpecialLadyBugHit");
    animals.BonusImage = Img("BonusAnimalBonus");
    animals.AnimSeqStr.clear();
    animals.HitAnimSeqStr = "ABCDEFGHIJ";
    animals.UseSpecialLongSeqStr = true;
    animals.MaxLongSeqStrIdx = 30;   // the ladybug's wing-beat loop, one tile per update
    animals.MaxToolKind = unlockedTools;
    animals.DirChangeMinInterval = 500;
    // Each is a chance of 1 in the number: a key 1 in 50, a broom 1 in 70, an aerosol 1 in 60, a
    // money bag 1 in 12.
    animals.OneMagicKeyPerAnimalsProb = 50;
    animals.OneBroomPerAnimalsProb = 70;
    animals.OneAerosolPerAnimalsProb = 60;
    animals.OneMoneyPerAnimalsProb = 12;
    animals.MaxAcqMagicKeys = 2;
    animals.MaxAcqBrooms = 1;
    animals.MaxAcqAerosols = 1;
    animals.MaxActiveAnimals = 8;
    animals.SpecialKindEnabled = true;
    animals.MaxActiveSpecialAnimals = 2;
    animals.TriggerInterval = 250;
    animals.SpecialTriggerInterval = 7000;
    // Every 250 ms a normal ladybug is tried with a chance of 1 in Round(1 / 0.5) = 2.
    animals.Probability = 0.5;
    animals.CanPauseAnimation = false;
    animals.CanChangeDir = false;

    const TBonusIslandValues& values = BonusIslandValues(island);
    animals.MoveSpeedRatio = values.MoveSpeedRatio;
    animals.MoneyPerAnimal = values.MoneyPerAnimal;
    animals.MoneyBonusPerAnimal = values.MoneyBonusPerAnimal;
    animals.BONUSLettersMoney = values.BONUSLettersMoney;
}
