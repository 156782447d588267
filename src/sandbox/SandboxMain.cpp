// verdalune-sandbox: a level board to play on with the whole move pipeline, its animations
// and sounds. `verdalune-sandbox [--auto] [level.qbl]`; without a file it plays a built-in
// board, with --auto it starts playing by itself. Mouse: click or drag to swap. Keys: N deals
// a new board, A toggles auto-play, F full screen, Esc quits.
#include "SandboxBoard.h"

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

#include <cstdio>
#include <exception>
#include <memory>
#include <string>

namespace {

constexpr int kScreenWidth = 800;
constexpr int kScreenHeight = 600;
constexpr int kAutoMoveFrames = 25;   // auto-play makes a move this often

class TSandbox final : public TWindowEvents {
public:
    TSandbox(TGameWindow& window, TOmegaTimer& timer, TOmegaImageList& images, TImageLoader& loader,
             const TPlaySound& playSound, const TLevelData* levelFile, bool autoPlay)
        : window_(window), timer_(timer), loader_(loader), text_(images),
          level_(SandboxBuiltInBoard()), board_(images, playSound), autoPlay_(autoPlay)
    {
        board_.LoadSizes();
        text_.LoadSizes();
        if (levelFile) {
            // The board's part of a level start: its tuning, its colours, flowers in lockers.
            TKeptLevelValues kept;
            ApplyLevel(*levelFile, board_.Board, kept);
            level_ = levelFile->Board;
            if (levelFile->Objective == goFindFlowers) {
                board_.Board.ActiveMode = amFindFlower;
                board_.Board.OnCanAddFlowerQuestion = [](TGameBoard&, bool& canAddFlower) { canAddFlower = true; };
            }
        }
        board_.Deal(level_);
    }

    bool KeepRunning = true;

    void Frame()
    {
        if (autoPlay_ && ++autoTimer_ >= kAutoMoveFrames) {
            autoTimer_ = 0;
            TPoint a, b;
            if (board_.FindMove(a, b)) {
                board_.Board.MouseDown(0, 0, kMouseRight);
                clickTile(a);
                clickTile(b);
            } else if (board_.AtRest()) {
                board_.Deal(level_);   // stuck: a new deal, as the shuffle would
            }
        }
        loader_.DrawLateImage(Img("GameBG1"), 0, 0);
        board_.Frame();
        const std::string caption = "FR\xDC" "CHTE " + std::to_string(board_.LandedFruits);   // Windows-1252
        text_.DrawText(32, 40, caption, 1.0f, 1, 140, 0, 2);
        text_.DrawText(30, 38, caption, 1.0f, 1, 255, 0, 1);
        if (autoPlay_) text_.DrawText(30, 70, "AUTO", 0.8f, 1, 255, 0, 0);
    }

    void MouseDown(int button, int x, int y) override
    {
        if (button == kMouseLeft) {
            buttonDown_ = true;
            board_.Board.SetDragging(true);
        }
        board_.Board.MouseDown(x, y, button);
    }
    void MouseMove(int x, int y) override
    {
        board_.Board.MouseMove(x, y);
        // Dragging over a neighbour acts as the second click.
        if (buttonDown_ && board_.Board.Dragging()) board_.Board.MouseDown(x, y, kMouseLeft);
    }
    void MouseUp(int button, int, int) override
    {
        if (button != kMouseLeft) return;
        buttonDown_ = false;
        board_.Board.SetDragging(false);
    }
    void KeyPress(char key) override
    {
        if (key == kKeyEscape) KeepRunning = false;
        if (key == 'f' || key == 'F') window_.SetFullScreen(!window_.FullScreen());
        if (key == 'n' || key == 'N') board_.Deal(level_);
        if (key == 'a' || key == 'A') autoPlay_ = !autoPlay_;
    }
    void CloseRequested() override { KeepRunning = false; }
    void FocusLost() override { timer_.SetEnabled(false); }
    void FocusGained() override { timer_.SetEnabled(true); }
    void Restored() override { timer_.SetEnabled(true); }

private:
    void clickTile(TPoint tile)
    {
        const TPoint at = TilePixel(tile, board_.Board.Left, board_.Board.Top);
        board_.Board.MouseDown(at.X + kTilePixels / 2, at.Y + kTilePixels / 2, kMouseLeft);
    }

    TGameWindow& window_;
    TOmegaTimer& timer_;
    TImageLoader& loader_;
    TGlobalGameText text_;
    TBoardData level_;
    TSandboxBoard board_;
    bool buttonDown_ = false;
    bool autoPlay_;
    int autoTimer_ = 0;
};

}  // namespace

int main(int argc, char** argv)
{
    FruitKindCount = 5;
    bool autoPlay = false;
    const char* levelPath = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--auto")
            autoPlay = true;
        else
            levelPath = argv[i];
    }
    TLevelData levelFile;
    if (levelPath) {
        try {
            ReadLevel(levelPath, levelFile);
        } catch (const TFileError& error) {
            std::fprintf(stderr, "verdalune-sandbox: %s\n", error.what());
            return 1;
        }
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
    music.Request(mkTargetFruits);   // the music of a fruit-collecting level

    TSystemClock clock;
    TOmegaTimer timer(clock);
    timer.SetTargetFPS(33);
    timer.SetMinFPS(10);
    timer.SetMaxFPS(0);
    TSandbox sandbox(*window, timer, images, loader, TPlaySound(sounds), levelPath ? &levelFile : nullptr, autoPlay);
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
