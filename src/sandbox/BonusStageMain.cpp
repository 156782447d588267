// verdalune-bonus: a bonus stage on its own, to judge and tune its look and feel.
// `verdalune-bonus [--auto] [ISLAND]` plays the stage of island 1..5 (default 1) on that
// island's background; with --auto a player's hand clicks ladybugs by itself. Mouse: click the
// ladybugs; the result's OK button, or 15 seconds, plays again. Keys: Space pauses, A toggles the hand,
// F full screen, Esc quits. The dice start from a fixed seed, so a run replays exactly.
#include "BonusStageRig.h"

#include "audio/MusicBoxClass.h"
#include "audio/SFXPlayerClass.h"
#include "controller/FrameLoop.h"
#include "controller/ImageCatalog.h"
#include "controller/ImageLoading.h"
#include "engine/GameRandom.h"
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
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>

namespace {

// Window events for the stage: the mouse goes straight to the rig, keys toggle pause, full screen
// and the hand, and focus turns the frame timer off and on. text_ is declared before rig_, so it
// exists when the rig takes a reference to it.
class TBonusView final : public TWindowEvents {
public:
    TBonusView(TGameWindow& window, TOmegaTimer& timer, TOmegaImageList& images, TImageLoader& loader,
               const TPlaySound& playSound, int island, bool autoPlay)
        : window_(window), timer_(timer), loader_(loader), text_(images), rig_(images, text_, playSound),
          island_(island), autoPlay_(autoPlay)
    {
        // Sizes are read before the first Start. The money counter is set once, here; Start leaves
        // it alone.
        text_.LoadSizes();
        rig_.Money.SetNow(1000);
        rig_.Start(island_);
    }

    bool KeepRunning = true;

    void Frame()
    {
        // The hand acts before anything is drawn. The island's background goes under the rig's
        // picture, which draws no background of its own.
        if (autoPlay_) rig_.AutoClick();
        loader_.DrawLateImage(kGameBackgroundImages.Name(island_), 0, 0);
        rig_.Frame();
        // Drawn last, the AUTO mark sits above the stage.
        if (autoPlay_) text_.DrawText(200, 580, "AUTO", 0.8f, 1, 255, 0, 0);
    }

    void MouseDown(int button, int x, int y) override { rig_.Click(x, y, button); }
    void MouseMove(int x, int y) override { rig_.MouseMove(x, y); }
    void MouseUp(int button, int x, int y) override { rig_.MouseUp(x, y, button); }
    void KeyPress(char key) override
    {
        // Esc clears KeepRunning, which the frame loop in main watches; the other keys each flip
        // one state per press.
        if (key == kKeyEscape) KeepRunning = false;
        if (key == ' ') rig_.TogglePause();
        if (key == 'f' || key == 'F') window_.SetFullScreen(!window_.FullScreen());
        if (key == 'a' || key == 'A') autoPlay_ = !autoPlay_;
    }
    void CloseRequested() override { KeepRunning = false; }
    // With focus gone the timer is off, so no frames run until focus returns or the window is
    // restored.
    void FocusLost() override { timer_.SetEnabled(false); }
    void FocusGained() override { timer_.SetEnabled(true); }
    void Restored() override { timer_.SetEnabled(true); }

private:
    TGameWindow& window_;
    TOmegaTimer& timer_;
    TImageLoader& loader_;
    TGlobalGameText text_;
    TBonusStageRig rig_;
    int island_;
    bool autoPlay_;
};

}  // namespace

int main(int argc, char** argv)
{
    bool autoPlay = false;
    int island = 1;
    // Each argument is either --auto or a single digit 1..5. "3" picks island 3, while "03" or "6"
    // prints the usage and exits with 2. A later digit overrides an earlier one.
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--auto") {
            autoPlay = true;
        } else if (argument.size() == 1 && argument[0] >= '1' && argument[0] <= '5') {
            island = argument[0] - '0';
        } else {
            std::fprintf(stderr, "usage: verdalune-bonus [--auto] [ISLAND 1..5]\n");
            return 2;
        }
    }
    // The seed is the island number, so every run of one island rolls the same dice.
    RandomSeed(static_cast<std::uint64_t>(island));

    std::unique_ptr<TGameWindow> window;
    try {
        // An 800 by 600 window; if the display can't be opened, the program exits with 1.
        window = std::make_unique<TGameWindow>("Verdalune Bonus Stage", 800, 600);
    } catch (const TDisplayError& error) {
        std::fprintf(stderr, "verdalune-bonus cannot start: %s\n", error.what());
        return 1;
    }
    TOmegaScreen screen(window->Device());
    TOmegaImageList images(screen);
    TSpriteTileCount tiles;
    TLoadedImageList loaded;
    TImageLoader loader(images, tiles, loaded, ProgramFolder(), ProgramFolder());
    try {
        // The main images load first, then the bonus stage's group. A missing or unreadable file
        // ends the program with 1 before any sound is opened.
        loader.LoadFolderJpegsAndPngs(igMain);
        loader.LoadGroup(igBonusStage);
    } catch (const TFileError& error) {
        std::fprintf(stderr, "verdalune-bonus: %s\n", error.what());
        return 1;
    }

    // Without an audio device the stage runs on silently.
    std::unique_ptr<TAudioBackend> audio = TMixerAudio::Open();
    if (!audio) audio = std::make_unique<TNullAudio>();
    TSFXPlayer sounds(*audio);
    sounds.Path = ProgramFolder() + "Sounds/";
    sounds.LoadAll();
    TMusicBox music(*audio);
    music.Path = ProgramFolder() + "Music/";
    music.LoadTracks();
    music.SetVolume(60);
    music.Request(mkBonusStage);

    TSystemClock clock;
    TOmegaTimer timer(clock);
    timer.SetTargetFPS(33);
    timer.SetMinFPS(10);
    timer.SetMaxFPS(0);
    // The view is built last, after the loader, sounds and timer it refers to. Its constructor
    // already starts the first stage.
    TBonusView view(*window, timer, images, loader, TPlaySound(sounds), island, autoPlay);
    // Each tick updates the music, clears to black and draws the view's frame between BeginScene
    // and EndScene. An exception in a frame is printed and swallowed, so the next tick still runs.
    timer.OnTimer = [&](TOmegaTimer&) {
        try {
            music.Update();
            screen.SetSmoothFilter(false);
            screen.Clear(0, 0, 0, 255);
            screen.BeginScene();
            view.Frame();
            screen.EndScene();
        } catch (const std::exception& error) {
            std::fprintf(stderr, "frame error: %s\n", error.what());
        }
    };
    timer.SetEnabled(true);
    RunFrameLoop(*window, timer, view, view.KeepRunning);
    timer.SetEnabled(false);
    music.StopAll();
    sounds.StopAll();
    return 0;
}
