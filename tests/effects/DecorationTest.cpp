// The decoration of the specials changes nothing in the game: it never takes the game's dice,
// and a game played with its pictures drawn ends exactly as one played without.
#include "decor/BlasterEffectClass.h"
#include "decor/BombEffectClass.h"
#include "decor/BounceDustEffectClass.h"
#include "decor/GlobalShineClass.h"
#include "decor/MatchedCyanEffectClass.h"
#include "decor/ShineEffectClass.h"
#include "decor/StarsEffectClass.h"
#include "decor/UniBubbleEffectClass.h"
#include "engine/GameRandom.h"
#include "engine/ImageTable.h"
#include "controller/LevelBoard.h"
#include "sandbox/SandboxBoard.h"
#include "support/Headless.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// Every image of the main folder as tiny solid tiles, so every draw call really draws.
void addStandIns(TOmegaImageList& images)
{
    for (const TImageRow& row : ImageTableRows()) {
        if (row.Folder != ifMain) continue;
        images.Add(std::string(row.Name),
                   MakePixels(row.Columns * 2, row.Rows * 2, [](int, int) { return TRgba{200, 180, 90, 255}; }), 2, 2);
    }
}

TEST(Decoration, NoDecorationTakesTheGamesDice)
{
    THeadless h;
    addStandIns(h.Images);
    int gameDice = 0;
    SetRandomScript([&](int) {
        ++gameDice;
        return 0;
    });
    TStarsEffect stars(h.Images);
    TUniBubbleEffect bubble(h.Images);
    TBlasterEffect blaster(h.Images);
    TBombEffect bomb(h.Images);
    TShineEffect shine(h.Images);
    TBounceDustEffect dust(h.Images);
    TGlobalShine gleam(h.Images);
    TMatchedCyanEffect cyan(h.Images);
    gleam.ShineInterval = FrameTime;
    TSimpleObjectArray tiles;
    tiles.At(3, 3) = tiles.At(4, 3) = true;
    const TBoardData board = SandboxBuiltInBoard();
    for (int frame = 0; frame < 120; ++frame) {
        if (frame % 10 == 0) {
            stars.Start({3, 3});
            bubble.Start({3, 3});
            blaster.Start({3, 3}, 2);
            bomb.Start(300, 300);
            shine.Start(300, 300);
            dust.Start(400, 540);
            cyan.StartOnTiles(tiles);
        }
        stars.Frame();
        bubble.Frame();
        blaster.Frame();
        bomb.Frame();
        shine.Frame();
        dust.Frame();
        gleam.Frame(board);
        cyan.Frame();
    }
    SetRandomScript(nullptr);
    EXPECT_EQ(gameDice, 0);
    // Each ends by itself.
    for (int frame = 0; frame < 200; ++frame) {
        stars.Frame();
        bubble.Frame();
        blaster.Frame();
        bomb.Frame();
        shine.Frame();
        dust.Frame();
    }
    EXPECT_EQ(stars.LiveStars(), 0);
    EXPECT_FALSE(bubble.Active());
    EXPECT_FALSE(blaster.Active());
    EXPECT_FALSE(bomb.Active());
    EXPECT_FALSE(shine.Active());
    EXPECT_EQ(dust.LivePuffs(), 0);
}

// A seeded game of auto-play with specials: the board it ends on, its activity and its
// landings. The looks generator starts elsewhere in each run: nothing of the game may hang on it.
struct TOutcome {
    TBoardData Board;
    TTileStateGrid States{};
    int Landed = 0;
    int Shaken = 0;   // frames in which some tile shook
    friend bool operator==(const TOutcome&, const TOutcome&) = default;
};

TOutcome playSeeded(bool drawn, std::uint64_t looksSeed)
{
    THeadless h;
    if (drawn) addStandIns(h.Images);
    RandomSeed(77);
    std::uint64_t ticks = 0;
    SetRandomClock([&ticks] { return ticks += 1013; });
    LooksRandomSeed(looksSeed);
    FruitKindCount = 4;
    TOutcome outcome;
    {
        TLevelBoard rig(h.Images, TPlaySound());
        TSandboxBoard dev(rig);
        dev.Deal(SandboxBuiltInBoard());
        for (int frame = 0; frame < 2500; ++frame) {
            if (frame % 7 == 0) dev.AutoMove();
            rig.Frame();
            // Drawing the board again, as a second view of it would, changes nothing.
            if (drawn)
                for (int again = 0; again < 2; ++again) rig.Board.Draw();
            for (int x = 1; x <= kBoardSize; ++x)
                for (int y = 1; y <= kBoardSize; ++y)
                    if (rig.Board.ShakeAmp({x, y}) > 0) {
                        ++outcome.Shaken;
                        x = y = kBoardSize + 1;
                    }
        }
        outcome.Board = rig.Board.Board();
        outcome.States = rig.Board.TileState();
        outcome.Landed = rig.LandedFruits;
    }
    SetRandomClock(nullptr);
    FruitKindCount = 5;
    return outcome;
}

TEST(Decoration, AGamePlayedWithItsPicturesDrawnEndsAsOnePlayedWithout)
{
    const TOutcome drawn = playSeeded(true, 1);
    const TOutcome blind = playSeeded(false, 99);
    EXPECT_GT(drawn.Shaken, 100);   // hammers, bombs and blasters went off
    EXPECT_GT(drawn.Landed, 100);
    EXPECT_TRUE(drawn == blind);
}

}  // namespace
