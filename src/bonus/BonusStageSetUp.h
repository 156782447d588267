// How a bonus stage tunes its ladybugs: the values every stage shares and those that grow
// with the island, so later islands fly faster and pay more.
#pragma once

#include "board/GeneralDataClass.h"

class TBonusAnimals;

struct TBonusIslandValues {
    float MoveSpeedRatio;
    int MoneyPerAnimal;
    int MoneyBonusPerAnimal;   // in a money bag
    int BONUSLettersMoney;     // for all five letters
};

// The values of island 1..5; an island outside that range takes the nearest one.
const TBonusIslandValues& BonusIslandValues(int island);

// Turns the animals into the stage's ladybugs for the island of the level just cleared,
// carrying only tools of the player's unlocked stage.
void SetUpLadybugs(TBonusAnimals& animals, int island, TToolKind unlockedTools);
