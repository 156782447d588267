// verdalune-sandbox: a level to play on with the whole move pipeline, its animations and
// sounds, and the level's panels, meters, combos and result around it.
// `verdalune-sandbox [--auto] [--quick] [--endless] [level.qbl]`; without a file it plays a
// built-in fruit-target level, with --auto it starts playing by itself, --quick makes every
// objective reachable at once, and --endless gives an hour and a target out of reach, so
// auto-play goes on with the pests, the tools and the fairy for as long as pictures need. Mouse: click or drag to swap, click a special to set it off.
// Keys: N starts the level anew (the lockers drop in), S shuffles, W sends the lockers away,
// L lets the board crumble, T starts the first level with its tutorial board, A toggles
// auto-play, P pauses, F full screen, Esc quits; on a resting board 1, 2, 3 set off a uni
// bubble, a blaster, a hammer under the pointer and 4 a bomb in a group there.
#include "SandboxBoard.h"
#include "SandboxHud.h"

#include "audio/MusicBoxClass.h"
#include "audio/SFXPlayerClass.h"
#include "board/LevelFileClass.h"
#include "controller/FrameLoop.h"
#include "controller/ImageCatalog.h"
#include "controller/ImageLoading.h"
#include "engine/GlobalGameTextClass.h"
#include "engine/ImageTable.h"
#include "engine/LoadedImageListClass.h"
#include "engine/OmegaImageList.h"
#include "engine/OmegaScreen.h"
#include "engine/OmegaTimer.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/GameWindow.h"
#include "platform/MixerAudio.h"
#include "platform/NullAudio.h"
#include "platform/PlatformError.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace {

constexpr int kScreenWidth = 800;
constexpr int kScreenHeight = 600;
constexpr int kAutoMoveFrames = 25;   // auto-play makes a move this often
constexpr int kAutoMovesPerTool = 4;  // and takes a tool from the wall after so many moves

// The built-in level: a fruit-target level on the built-in board.
TLevelData builtInLevel()
{
    TLevelData level;
    level.Objective = goTargetFruits;
    level.Board = SandboxBuiltInBoard();
    level.FruitKinds = 5;
    level.Time = 180;
    level.FruitCountTarget = 60;
    // The specials show often: one new locker in 15 for each, at most two of each.
    level.UniFruitProb = level.BlasterProb = level.FruitBombProb = level.HammerProb = 15;
    level.MaxUniFruits = level.MaxBlasters = level.MaxFruitBombs = level.MaxHammers = 2;
    // Spiders and worms come soon and often, so the tools have work.
    level.SpiderFruitsInterval = 15;
    level.MaxSpiders = 3;
    level.MaxWebs = 5;
    level.WebProb = 2;
    level.WormFruitsInterval = 20;
    level.MaxWorms = 3;
    level.MaxEatenFruits = 3;
    level.WormEntryProb = 3;
    level.ShuffleFruits = 40;
    return level;
}

class TSandbox final : public TWindowEvents {
public:
    TSandbox(TGameWindow& window, TOmegaTimer& timer, TOmegaImageList& images, TImageLoader& loader,
             const TPlaySound& playSound, const TLevelData& level, int island, int levelNumber, bool quickTest,
             const TLevelData* tutorialLevel, bool autoPlay)
        : window_(window), timer_(timer), loader_(loader), text_(images), level_(level), island_(island),
          levelNumber_(levelNumber), quickTest_(quickTest), board_(images, playSound), dev_(board_),
          hud_(images, text_, playSound, board_), autoPlay_(autoPlay)
    {
        board_.LoadSizes();
        text_.LoadSizes();
        hud_.LoadSizes();
        hud_.OnResultClosed = [this] { restart(); };
        // A won or lost board that has gone is followed by the level anew.
        board_.OnBoardGone = [this] { restart(); };
        // One tool at a time: the board waits while a tool is in hand.
        board_.ClicksGate = [this] { return !hud_.Helpers.ToolBusy(); };
        if (tutorialLevel) tutorialLevel_ = *tutorialLevel;
        restart();
    }

    bool KeepRunning = true;

    void Frame()
    {
        if (autoPlay_ && !hud_.Paused() && !hud_.ResultShowing() && ++autoTimer_ >= kAutoMoveFrames) {
            autoTimer_ = 0;
            hud_.SkipAnnouncement();
            // Now and then a tool or the full glass, so every helper shows while auto-play runs.
            if (!autoHelper()) dev_.AutoMove();   // a stuck board shuffles by itself
        }
        loader_.DrawLateImage(kGameBackgroundImages.Name(std::clamp(island_, 1, 5)), 0, 0);
        hud_.Frame();
        if (autoPlay_) text_.DrawText(30, 590, "AUTO", 0.6f, 1, 200, 0, 0);
    }

    void MouseDown(int button, int x, int y) override
    {
        if (hud_.Paused() || hud_.ResultShowing()) {
            hud_.MouseDown(x, y, button);
            return;
        }
        // A press that took or used a tool is not the board's.
        const bool toolWasBusy = hud_.Helpers.ToolBusy();
        hud_.MouseDown(x, y, button);
        if (!toolWasBusy) board_.MouseDown(x, y, button);
    }
    void MouseMove(int x, int y) override
    {
        hud_.MouseMove(x, y);
        pointer_ = TileAtPixel(x, y, board_.Board.Left, board_.Board.Top);
        board_.MouseMove(x, y);
    }
    void MouseUp(int button, int x, int y) override
    {
        hud_.MouseUp(x, y, button);
        board_.MouseUp(button);
    }
    void KeyPress(char key) override
    {
        if (key == kKeyEscape) KeepRunning = false;
        if (key >= '1' && key <= '4') dev_.SetOffSpecial(pointer_, key - '0');
        if (key == 'f' || key == 'F') window_.SetFullScreen(!window_.FullScreen());
        if (key == 'n' || key == 'N') restart();
        if ((key == 't' || key == 'T') && tutorialLevel_) startTutorial();
        if (dev_.BoardKey(key)) return;
        if (key == 'a' || key == 'A') autoPlay_ = !autoPlay_;
        if (key == 'p' || key == 'P' || key == ' ') hud_.TogglePause();
    }
    void CloseRequested() override { KeepRunning = false; }
    void FocusLost() override { timer_.SetEnabled(false); }
    void FocusGained() override { timer_.SetEnabled(true); }
    void Restored() override { timer_.SetEnabled(true); }

private:
    // One step of auto-play with the helpers: a tool carried is used on a tile it suits, or one
    // is taken from the wall every few moves; the full glass is clicked. False when it did nothing.
    bool autoHelper()
    {
        TLevelHelperObjects& o = hud_.HelperObjects;
        TGameBoard& board = board_.Board;
        const auto click = [this](TPoint at) {
            MouseMove(at.X, at.Y);
            MouseDown(kMouseLeft, at.X, at.Y);
            MouseUp(kMouseLeft, at.X, at.Y);
        };
        const auto tileWhere = [&board](const std::function<bool(TPoint)>& wanted) {
            for (int step = 0; step < kTileCount; ++step) {
                const int index = (step * 37 + board.CountWebs() * 11) % kTileCount;
                const TPoint tile{index / kBoardSize + 1, index % kBoardSize + 1};
                if (wanted(tile) && board.TileStateAt(tile) == kTileIdle) return tile;
            }
            return TPoint{};
        };
        const auto centre = [&board](TPoint tile) {
            const TPoint corner = TilePixel(tile, board.Left, board.Top);
            return TPoint{corner.X + kTilePixels / 2, corner.Y + kTilePixels / 2};
        };
        if (o.Key.Carried() || o.Broom.Busy() || o.Aerosol.Busy()) {
            // A tool at work, or on its way home, is left alone.
            if (o.Key.Opening() || (o.Broom.Busy() && o.Broom.Phase() != TBroom::TPhase::Carried) ||
                (o.Aerosol.Busy() && o.Aerosol.Phase() != TAerosol::TPhase::Carried))
                return true;
            TPoint target;
            if (o.Key.Carried()) target = tileWhere([&board](TPoint t) { return board.IsLockerAt(t); });
            else if (o.Broom.Busy()) target = tileWhere([&board](TPoint t) { return board.IsWebbedPiece(t); });
            else target = tileWhere([&board](TPoint t) { return board.CanBeEaten(t) || board.IsWebbedPiece(t); });
            click(IsOnBoard(target) ? centre(target) : TPoint{0, 0});   // nothing to do: sent home
            return true;
        }
        if (o.Button.IsFull()) {
            click(TPoint{o.Button.Left + o.Button.Width / 2, o.Button.Top + o.Button.Height / 2});
            return true;
        }
        if (++autoMovesSinceTool_ < kAutoMovesPerTool || !board_.ClicksAllowed()) return false;
        autoMovesSinceTool_ = 0;
        // The three wall places in turn, where the board has work for them.
        static constexpr TPoint kOnWall[] = {{40, 200}, {40, 250}, {50, 300}};
        nextTool_ = (nextTool_ + 1) % 3;
        const bool work[] = {true, board.CountWebs() > 0,
                             o.Spiders.SpidersOnBoard() + o.Worms.WormsPresent() + board.CountBeingEaten() > 0};
        if (!work[nextTool_]) return false;
        const TPoint at = kOnWall[nextTool_];
        MouseMove(at.X, at.Y);
        MouseDown(kMouseLeft, at.X, at.Y);
        MouseUp(kMouseLeft, at.X, at.Y);
        return true;
    }

    void restart()
    {
        board_.Board.CanMatch = true;
        hud_.StartLevel(level_, island_, levelNumber_, quickTest_);
    }
    // The first level with the board the fairy's guided clicks are made on.
    void startTutorial()
    {
        level_ = *tutorialLevel_;
        island_ = 1;
        levelNumber_ = 1;
        restart();
        board_.Board.ApplyTutorialPreset();
    }

    TGameWindow& window_;
    TOmegaTimer& timer_;
    TImageLoader& loader_;
    TGlobalGameText text_;
    TLevelData level_;
    int island_;
    int levelNumber_;
    bool quickTest_;
    TLevelBoard board_;
    TSandboxBoard dev_;
    TSandboxHud hud_;
    std::optional<TLevelData> tutorialLevel_;
    TPoint pointer_;   // the tile under the mouse
    bool autoPlay_;
    int autoTimer_ = 0;
    int autoMovesSinceTool_ = 0;
    int nextTool_ = 0;
};

}  // namespace

int main(int argc, char** argv)
{
    FruitKindCount = 5;
    bool autoPlay = false;
    bool quickTest = false;
    bool endless = false;
    const char* levelPath = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--auto")
            autoPlay = true;
        else if (std::string(argv[i]) == "--quick")
            quickTest = true;
        else if (std::string(argv[i]) == "--endless")
            endless = true;
        else
            levelPath = argv[i];
    }
    TLevelData level = builtInLevel();
    int island = 1, levelNumber = 1;
    if (levelPath) {
        try {
            ReadLevel(levelPath, level);
        } catch (const TFileError& error) {
            std::fprintf(stderr, "verdalune-sandbox: %s\n", error.what());
            return 1;
        }
        LevelNumberOfFileName(levelPath, island, levelNumber);
    }
    if (endless) {
        level.Time = kMaxLevelTime;
        level.FruitCountTarget = 1000000;
    }

    std::unique_ptr<TGameWindow> window;
    try {
        window = std::make_unique<TGameWindow>("Verdalune Sandbox", kScreenWidth, kScreenHeight);
    } catch (const TDisplayError& error) {
        std::fprintf(stderr, "verdalune-sandbox cannot start: %s\n", error.what());
        return 1;
    }
    TOmegaScreen screen(window->Device());
    TOmegaImageList images(screen);
    TSpriteTileCount tiles;
    TLoadedImageList loaded;
    TImageLoader loader(images, tiles, loaded, ProgramFolder(), ProgramFolder());
    try {
        loader.LoadFolderJpegsAndPngs(igMain);
    } catch (const TFileError& error) {
        std::fprintf(stderr, "verdalune-sandbox: %s\n", error.what());
        return 1;
    }

    // Without an audio device the sandbox runs on silently.
    std::unique_ptr<TAudioBackend> audio = TMixerAudio::Open();
    if (!audio) audio = std::make_unique<TNullAudio>();
    TSFXPlayer sounds(*audio);
    sounds.Path = ProgramFolder() + "Sounds/";
    sounds.LoadAll();
    TMusicBox music(*audio);
    music.Path = ProgramFolder() + "Music/";
    music.LoadTracks();
    music.SetVolume(60);
    // The music of the level's objective.
    constexpr TMusicKind kObjectiveMusic[] = {mkTargetFruits, mkCollectFruits, mkBeatMonster, mkFindFlowers,
                                              mkClearTiles,   mkBonusStage,    mkCollectFruits};
    music.Request(kObjectiveMusic[level.Objective]);

    TSystemClock clock;
    TOmegaTimer timer(clock);
    timer.SetTargetFPS(33);
    timer.SetMinFPS(10);
    timer.SetMaxFPS(0);
    // The first level, for its tutorial board (key T), when the level files are there.
    TLevelData tutorialLevel;
    bool haveTutorial = false;
    try {
        ReadLevel(ProgramFolder() + "Levels/1-01.qbl", tutorialLevel);
        haveTutorial = true;
    } catch (const TFileError&) {
    }
    TSandbox sandbox(*window, timer, images, loader, TPlaySound(sounds), level, island, levelNumber, quickTest,
                     haveTutorial ? &tutorialLevel : nullptr, autoPlay);
    timer.OnTimer = [&](TOmegaTimer&) {
        try {
            music.Update();
            screen.SetSmoothFilter(false);
            screen.Clear(0, 0, 0, 255);
            screen.BeginScene();
            sandbox.Frame();
            screen.EndScene();
        } catch (const std::exception& error) {
            std::fprintf(stderr, "frame error: %s\n", error.what());
        }
    };
    timer.SetEnabled(true);
    RunFrameLoop(*window, timer, sandbox, sandbox.KeepRunning);
    timer.SetEnabled(false);
    music.StopAll();
    sounds.StopAll();
    return 0;
}
