// What the bonus stage's tests share: scripted dice that check the order of the game's draws,
// the stage's pictures as plain tiles of the real sizes, and ladybugs placed where a test
// wants them.
#pragma once

#include "bonus/BonusAnimalsClass.h"
#include "bonus/BonusStageSetUp.h"
#include "engine/GameRandom.h"
#include "engine/ImageTable.h"
#include "support/Headless.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <utility>
#include <vector>

// The game's dice, scripted: each Expect(n, value) is the next draw, and a draw of another n
// fails the test. Unscripted draws give n - 1, which keeps a stage idle: no spawn attempt
// goes ahead and no ladybug changes its course.
class TScriptedDice {
public:
    TScriptedDice()
    {
        SetRandomScript([this](int n) { return roll(n); });
    }
    ~TScriptedDice() { SetRandomScript({}); }
    TScriptedDice(const TScriptedDice&) = delete;
    TScriptedDice& operator=(const TScriptedDice&) = delete;

    TScriptedDice& Expect(int n, int value)
    {
        script_.emplace_back(n, value);
        return *this;
    }
    bool Done() const { return script_.empty(); }
    // The unscripted draws other than the flying ladybugs' course draws (n = 6).
    const std::vector<int>& StrayDraws() const { return stray_; }
    void ClearStrayDraws() { stray_.clear(); }

private:
    int roll(int n)
    {
        if (script_.empty()) {
            if (n != 6) stray_.push_back(n);
            return n - 1;
        }
        const auto [expected, value] = script_.front();
        script_.pop_front();
        EXPECT_EQ(n, expected) << "a draw out of the scripted order";
        return value;
    }

    std::deque<std::pair<int, int>> script_;
    std::vector<int> stray_;
};

// The bonus pictures as plain tiles of the sizes the game draws them at.
inline void AddBonusImages(TOmegaImageList& images)
{
    for (const TImageRow& row : ImageTableRows()) {
        if (row.Folder != ifBonusStage) continue;
        const int width = (row.TileWidth > 0 ? row.TileWidth : 8) * row.Columns;
        const int height = (row.TileHeight > 0 ? row.TileHeight : 8) * row.Rows;
        images.Add(std::string(row.Name), MakePixels(width, height, [](int, int) { return TRgba{255, 255, 255, 255}; }),
                   width / row.Columns, height / row.Rows);
    }
}

// What a new normal ladybug carries and where it hovers: at (200 + 24 x, 100 + 20 y), still.
struct TNormalSpawn {
    int X = 0, Y = 0;   // 0..20
    bool Money = false, Broom = false, Aerosol = false, Key = false;
};

// The draws of one normal spawn attempt that goes ahead, with the ladybug set-up's chances.
inline void ScriptNormalSpawn(TScriptedDice& dice, const TNormalSpawn& spawn)
{
    dice.Expect(2, 0)
        .Expect(12, spawn.Money ? 0 : 1)
        .Expect(70, spawn.Broom ? 0 : 1)
        .Expect(60, spawn.Aerosol ? 0 : 1)
        .Expect(50, spawn.Key ? 0 : 1);
    dice.Expect(5, 0).Expect(5, 0).Expect(4, 0).Expect(4, 0);              // no speed
    dice.Expect(21, spawn.X).Expect(21, spawn.Y);
    dice.Expect(9, 0).Expect(9, 0).Expect(9, 0).Expect(9, 0);              // no acceleration
}

// A letter carrier hovering still at (330 + 20 x, 150 + 20 y).
inline void ScriptSpecialSpawn(TScriptedDice& dice, int x, int y)
{
    dice.Expect(5, 0).Expect(5, 0).Expect(4, 0).Expect(4, 0);
    dice.Expect(21, 0).Expect(21, 0);
    dice.Expect(9, 0).Expect(9, 0).Expect(9, 0).Expect(9, 0);
    dice.Expect(11, x).Expect(10, y);
}

// The letters' order drawn by Reset: each pick is an index into the letters left of "BONUS".
inline void ScriptLetterOrder(TScriptedDice& dice, const int (&picks)[5])
{
    for (int i = 0; i < 5; ++i) dice.Expect(5 - i, picks[i]);
}

// The island's ladybugs with the stage reset, every tool unlocked and always welcome, a spawn
// attempt on every update and the letter carriers held back, so a test spawns one ladybug per
// Update(). Unless the dice say otherwise, the letters come in the order "SUNOB".
struct TLadybugStage {
    explicit TLadybugStage(TScriptedDice& dice, int island = 1)
        : Animals(Headless.Images)
    {
        AddBonusImages(Headless.Images);
        SetUpLadybugs(Animals, island, toAerosol);
        Animals.LoadSizes();
        Animals.Reset();
        dice.ClearStrayDraws();
        Animals.TriggerInterval = FrameTime;
        Animals.SpecialTriggerInterval = 1 << 30;
        Animals.OnMayAddToolQuestion = [this](TBonusAnimals&, TBonusKind kind, bool& mayAdd) {
            Questions.push_back(kind);
            mayAdd = MayAdd;
        };
        Animals.OnHit = [this](TBonusAnimals&, TPoint at, TBonusKind kind, int amount, char letter) {
            Hits.push_back({at, kind, amount, letter});
        };
        Animals.PlaySound = TPlaySound([this](const std::string& name) { Sounds.push_back(name); });
        Animals.Start();
    }

    void Spawn(TScriptedDice& dice, const TNormalSpawn& spawn)
    {
        ScriptNormalSpawn(dice, spawn);
        Animals.Update();
        EXPECT_TRUE(dice.Done());
    }
    void Updates(int count)
    {
        for (int i = 0; i < count; ++i) Animals.Update();
    }

    struct THit {
        TPoint At;
        TBonusKind Kind;
        int Amount;
        char Letter;
    };
    THeadless Headless;
    TBonusAnimals Animals;
    bool MayAdd = true;
    std::vector<TBonusKind> Questions;
    std::vector<THit> Hits;
    std::vector<std::string> Sounds;
};
