// The bot's eyes and hand in a running level: what it may see (the board's tiles as they show,
// the enemies on it, the meters, the wall's counts and the shuffle glass), the moves it weighs,
// and the mouse it plays them with, after a pause as a player takes one.
#pragma once

#include "LevelBot.h"
#include "board/GeneralDataClass.h"

#include <random>
#include <vector>

class TFormMain;

// A move the board offers now: a swap of two neighbours that makes a group, or a special to click.
struct TBotMove {
    TPoint From, To;
    bool Special = false;
    double Value = 0;   // what it is worth for the level's objective
};

// Seconds of thought before each move, drawn once the board has come to rest.
struct TBotPause {
    double Least = 1.0;
    double Most = 1.0;
    int DaydreamOneIn = 0;      // now and then a longer look away; 0 never
    double DaydreamMost = 0;
};
TBotPause BotPauseOf(TBotStrategy strategy);

class TBotPlayer {
public:
    TBotPlayer(TFormMain& form, TBotStrategy strategy, std::uint64_t seed);

    // The player's share of one frame of play: watch, think, act.
    void Frame();

    // Every move the board offers now, valued; exposed for the tests.
    std::vector<TBotMove> Moves() const;

    int MovesMade = 0;
    int Shuffles = 0;
    int ToolUses = 0;

private:
    enum class TTool { None, Key, Broom, Aerosol };
    struct TToolUse {
        TTool Tool = TTool::None;
        TPoint Tile;
    };

    bool boardReady() const;
    void act();
    TToolUse toolToUse(bool stuck) const;
    bool toolCarried(TTool tool) const;
    std::vector<TPoint> enemyTiles() const;
    std::vector<TPoint> webbedTiles() const;
    double tileValue(const TTileObject& tile, TPoint at) const;
    const TBotMove& choose(std::vector<TBotMove>& moves);
    int pauseFrames();

    // The hand.
    void click(TPoint pixel, int button);
    void clickTile(TPoint tile, int button);
    TPoint tileCentre(TPoint tile) const;

    TFormMain& form_;
    TBotStrategy strategy_;
    TBotPause pause_;
    mutable std::mt19937_64 random_;
    int restFrames_ = 0;
    int thinkFrames_ = 0;
    TPoint lastSwept_;           // the tile the carried broom was last put on
    TToolUse pending_;           // a tool picked off the wall, to be put on this tile next
    bool toolRefused_[4] = {};   // a tool that did not come off the wall is not tried again
};
