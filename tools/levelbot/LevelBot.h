// A bot that plays the game's levels on the real controller, headless: the whole game runs on
// its generated data and the bot plays a level through the player's mouse (tiles, the shuffle
// button, the tools on the wall), seeing only what the player sees: the board's tiles as they
// show, the enemies on it, the meters and the counts on the wall.
#pragma once

#include "board/GeneralDataClass.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class TFormMain;

enum class TBotStrategy {
    Greedy,   // the move worth most for the level's objective, tools whenever they help
    Casual,   // one of the better moves at random, tools now and then, longer pauses
    Random,   // any legal move
};
std::optional<TBotStrategy> ParseBotStrategy(std::string_view name);
const char* BotStrategyName(TBotStrategy strategy);

struct TBotRun {
    int Island = 1;
    int Level = 1;
    std::uint64_t Seed = 1;
    TBotStrategy Strategy = TBotStrategy::Greedy;
    int Tools = 0;   // of each tool the player has unlocked by this level, on the wall at the start
};

struct TBotResult {
    TBotRun Run;
    bool Won = false;
    int LevelTime = 0;       // the level's clock, seconds
    int PlayFrames = 0;      // frames from the start of play to the win or the time-up
    double Seconds = 0;      // the game's clock at the win (what the medal is judged on); LevelTime on a loss
    int Moves = 0;           // swaps and specials set off
    int Shuffles = 0;        // the shuffle button used
    int ForcedShuffles = 0;  // boards left without a move, shuffled by the game itself
    int ToolUses = 0;        // key, broom and aerosol used on the board
    int Score = 0;
    std::string FramesLeft;  // a lost clear-tiles level: the framed tiles left, "x.y x.y"
    TMedalKind Medal = mdNone;
    std::string Failure;     // the run could not be played to its end; empty otherwise

    double TimeShare() const { return LevelTime > 0 ? Seconds / LevelTime : 0; }
};

const char* MedalName(TMedalKind medal);

// The game on a data folder (with Images/ and Levels/), started afresh for every level it plays.
class TLevelBot {
public:
    // Throws when the game cannot start on the folder.
    explicit TLevelBot(const std::string& dataFolder);
    ~TLevelBot();
    TLevelBot(const TLevelBot&) = delete;
    TLevelBot& operator=(const TLevelBot&) = delete;

    TBotResult Play(const TBotRun& run);
    // The game itself, for tests that look at a level in play.
    TFormMain& Form();
    // Starts a level as Play does and returns once play runs and the board has come to rest.
    bool StartAtRest(const TBotRun& run);

private:
    // The level started and its objective panel sent away; what went wrong, or nothing.
    std::string start(const TBotRun& run);

    struct TRig;
    std::string dataFolder_;
    std::unique_ptr<TRig> rig_;
};
