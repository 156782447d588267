// The end of a bonus stage in numbers: what the result panel shows, and the lump sum the five
// letters pay.
#pragma once

class TBonusAnimals;
class TAcquiredBonusLetters;
class TBonusResultStats;

// Fills the result lines from the stage just played: ladybugs hit, accuracy, the money the
// hits earned and the letters' money. Returns the letters' money, which the money counter
// still has to be given: the island's sum when all five letters arrived, else 0.
int ScoreBonusStage(const TBonusAnimals& animals, const TAcquiredBonusLetters& letters, TBonusResultStats& result);
