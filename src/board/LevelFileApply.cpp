// The level start's step: a checked level's values handed to the board and the in-level
// features (kept apart from the record so the level compiler can build the record alone).
#include "LevelFileClass.h"

#include "GameBoardClass.h"

#include <algorithm>

void ApplyLevel(const TLevelData& data, TGameBoard& board, TLevelReceiver& receiver, bool quickTest)
{
    receiver.SetObjective(data.Objective);
    board.LoadBoard(data.Board);

    TSimpleObjectArray frames = data.LockerFrames;
    if (quickTest) {
        // One frame left: the first found scanning rows from the top, columns from the left.
        TSimpleObjectArray single;
        for (int y = 1; y <= kBoardSize && !single.Any(); ++y)
            for (int x = 1; x <= kBoardSize; ++x)
                if (frames.At(x, y)) {
                    single.At(x, y) = true;
                    break;
                }
        frames = single;
    }
    receiver.SetLockerFrames(frames);

    FruitKindCount = data.FruitKinds;

    receiver.SetTimes(TLevelTimes{data.Time, SilverTimeOf(data.Time), GoldTimeOf(data.Time)});
    receiver.SetShuffleFruits(data.ShuffleFruits);

    board.OneUniFruitEveryProb = data.UniFruitProb;
    board.OneMultiBubbleEveryProb = data.BlasterProb;
    board.OneFruitBombEveryProb = data.FruitBombProb;
    board.OneHammerEveryProb = data.HammerProb;
    board.MaxUniFruitOnBoard = data.MaxUniFruits;
    board.MaxMultiBubbleOnBoard = data.MaxBlasters;
    board.MaxFruitBombsOnBoard = data.MaxFruitBombs;
    board.MaxHammersOnBoard = data.MaxHammers;
    board.OneMagicKeyEveryProb = data.MagicKeyProb;
    board.OneBroomEveryProb = data.BroomProb;
    board.OneAerosolEveryProb = data.AerosolProb;

    TFruitTargets targets{data.TargetBananas, data.TargetStrawberries, data.TargetApples, data.TargetGrapes,
                          data.TargetOranges,  data.TargetPlums,         data.TargetSpidersToHunt};
    if (data.Objective == goSpiderHunt) targets = TFruitTargets{0, 0, 0, 0, 0, 0, data.TargetSpidersToHunt};
    TMonsterValues monster = data.Monster;
    // Unused by other objectives and so not checked there, yet still divided by and
    // counted on: kept within what the meters can show.
    int fruitCountTarget = std::max(data.FruitCountTarget, 1);
    int flowerSlots = std::clamp(data.FlowerSlots, 1, kFlowerKinds);
    int flowerMin = data.FlowerMin;
    int flowerMax = data.FlowerMax;
    if (quickTest) {
        fruitCountTarget = 1;
        targets = TFruitTargets{};
        if (data.Objective == goSpiderHunt)
            targets.SpidersToHunt = 1;
        else
            targets.Bananas = 1;
        monster.Energy = 1;
        flowerSlots = 1;
        flowerMin = 1;
        flowerMax = 1;
    }
    receiver.SetFruitCountTarget(fruitCountTarget);
    receiver.SetFruitTargets(targets);
    receiver.SetMonster(monster);
    receiver.SetFlowerSlots(flowerSlots);
    board.OneFlowerPerLockersMin = flowerMin;
    board.OneFlowerPerLockersMax = flowerMax;

    receiver.SetSpiders(TSpiderValues{data.SpiderFruitsInterval, data.MaxSpiders, data.MaxWebs, data.WebProb});
    receiver.SetWorms(TWormValues{data.WormFruitsInterval, data.MaxWorms, data.MaxEatenFruits, data.WormEntryProb});
}
