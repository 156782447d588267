// verdalune-sandbox: a level to play on with the whole move pipeline, its animations and
// sounds, and the level's panels, meters, combos and result around it.
// `verdalune-sandbox [--auto] [--quick] [level.qbl]`; without a file it plays a built-in
// fruit-target level, with --auto it starts playing by itself, and --quick makes every
// objective reachable at once. Mouse: click or drag to swap. Keys: N starts the level anew,
// A toggles auto-play, P pauses, F full screen, Esc quits.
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
#include <memory>
#include <string>

namespace {

constexpr int kScreenWidth = 800;
constexpr int kScreenHeight = 600;
constexpr int kAutoMoveFrames = 25;   // auto-play makes a move this often

// The built-in level: a fruit-target level on the built-in board.
TLevelData builtInLevel()
{
    TLevelData level;
    level.Objective = goTargetFruits;
    level.Board = SandboxBuiltInBoard();
    level.FruitKinds = 5;
    level.Time = 180;
    level.ShuffleFruits = 100;
    level.FruitCountTarget = 60;
    return level;
}

class TSandbox final : public TWindowEvents {
public:
    TSandbox(TGameWindow& window, TOmegaTimer& timer, TOmegaImageList& images, TImageLoader& loader,
             const TPlaySound& playSound, const TLevelData& level, int island, int levelNumber, bool quickTest,
             bool autoPlay)
        : window_(window), timer_(timer), loader_(loader), text_(images), level_(level), island_(island),
          levelNumber_(levelNumber), quickTest_(quickTest), board_(images, playSound),
          hud_(images, text_, playSound, board_), autoPlay_(autoPlay)
    {
        board_.LoadSizes();
        text_.LoadSizes();
        hud_.LoadSizes();
        hud_.OnResultClosed = [this] { restart(); };
        restart();
    }

    bool KeepRunning = true;

    void Frame()
    {
        if (autoPlay_ && !hud_.Paused() && !hud_.ResultShowing() && ++autoTimer_ >= kAutoMoveFrames) {
            autoTimer_ = 0;
            hud_.SkipAnnouncement();
            TPoint a, b;
            if (board_.FindMove(a, b)) {
                board_.Board.MouseDown(0, 0, kMouseRight);
                clickTile(a);
                clickTile(b);
            } else if (board_.AtRest()) {
                board_.Deal(level_.Board);   // stuck: a new deal, as the shuffle would
            }
        }
        loader_.DrawLateImage(kGameBackgroundImages.Name(std::clamp(island_, 1, 5)), 0, 0);
        hud_.Frame();
        if (autoPlay_) text_.DrawText(30, 590, "AUTO", 0.6f, 1, 200, 0, 0);
    }

    void MouseDown(int button, int x, int y) override
    {
        hud_.MouseDown(x, y, button);
        if (hud_.Paused() || hud_.ResultShowing()) return;
        if (button == kMouseLeft) {
            buttonDown_ = true;
            board_.Board.SetDragging(true);
        }
        board_.Board.MouseDown(x, y, button);
    }
    void MouseMove(int x, int y) override
    {
        hud_.MouseMove(x, y);
        board_.Board.MouseMove(x, y);
        // Dragging over a neighbour acts as the second click.
        if (buttonDown_ && board_.Board.Dragging()) board_.Board.MouseDown(x, y, kMouseLeft);
    }
    void MouseUp(int button, int x, int y) override
    {
        hud_.MouseUp(x, y, button);
        if (button != kMouseLeft) return;
        buttonDown_ = false;
        board_.Board.SetDragging(false);
    }
    void KeyPress(char key) override
    {
        if (key == kKeyEscape) KeepRunning = false;
        if (key == 'f' || key == 'F') window_.SetFullScreen(!window_.FullScreen());
        if (key == 'n' || key == 'N') restart();
        if (key == 'a' || key == 'A') autoPlay_ = !autoPlay_;
        if (key == 'p' || key == 'P' || key == ' ') hud_.TogglePause();
    }
    void CloseRequested() override { KeepRunning = false; }
    void FocusLost() override { timer_.SetEnabled(false); }
    void FocusGained() override { timer_.SetEnabled(true); }
    void Restored() override { timer_.SetEnabled(true); }

private:
    void restart()
    {
        board_.Board.CanMatch = true;
        hud_.StartLevel(level_, island_, levelNumber_, quickTest_);
    }
    void clickTile(TPoint tile)
    {
        const TPoint at = TilePixel(tile, board_.Board.Left, board_.Board.Top);
        board_.Board.MouseDown(at.X + kTilePixels / 2, at.Y + kTilePixels / 2, kMouseLeft);
    }

    TGameWindow& window_;
    TOmegaTimer& timer_;
    TImageLoader& loader_;
    TGlobalGameText text_;
    TLevelData level_;
    int island_;
    int levelNumber_;
    bool quickTest_;
    TSandboxBoard board_;
    TSandboxHud hud_;
    bool buttonDown_ = false;
    bool autoPlay_;
    int autoTimer_ = 0;
};

}  // namespace

int main(int argc, char** argv)
{
    FruitKindCount = 5;
    bool autoPlay = false;
    bool quickTest = false;
    const char* levelPath = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--auto")
            autoPlay = true;
        else if (std::string(argv[i]) == "--quick")
            quickTest = true;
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
    TSandbox sandbox(*window, timer, images, loader, TPlaySound(sounds), level, island, levelNumber, quickTest, autoPlay);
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
