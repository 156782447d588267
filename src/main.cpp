// Verdalune: opens the game window and runs the frame loop.
#include "audio/MusicBoxClass.h"
#include "audio/NullAudio.h"
#include "controller/FrameLoop.h"
#include "controller/TestCard.h"
#include "engine/OmegaImageList.h"
#include "engine/OmegaScreen.h"
#include "engine/OmegaTimer.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/GameWindow.h"
#include "platform/MessageBox.h"
#include "platform/MixerAudio.h"
#include "platform/PlatformError.h"

#include <cstdio>
#include <exception>
#include <memory>

namespace {

constexpr int kScreenWidth = 800;
constexpr int kScreenHeight = 600;

class TTestCardInput final : public TWindowEvents {
public:
    TTestCardInput(TGameWindow& window, TOmegaTimer& timer, bool& keepRunning)
        : window_(window), timer_(timer), keepRunning_(keepRunning)
    {
    }
    void MouseDown(int, int, int) override {}
    void MouseMove(int, int) override {}
    void MouseUp(int, int, int) override {}
    void KeyPress(char key) override
    {
        if (key == kKeyEscape) keepRunning_ = false;
        if (key == 'f' || key == 'F') window_.SetFullScreen(!window_.FullScreen());
    }
    void CloseRequested() override { keepRunning_ = false; }
    // A game in the background neither advances nor draws.
    void FocusLost() override { timer_.SetEnabled(false); }
    void FocusGained() override { timer_.SetEnabled(true); }
    void Restored() override { timer_.SetEnabled(true); }

private:
    TGameWindow& window_;
    TOmegaTimer& timer_;
    bool& keepRunning_;
};

}  // namespace

int main()
{
    std::unique_ptr<TGameWindow> window;
    try {
        window = std::make_unique<TGameWindow>("Verdalune", kScreenWidth, kScreenHeight);
    } catch (const TDisplayError& error) {
        std::fprintf(stderr, "Verdalune cannot start: %s\n", error.what());
        return 1;
    }

    TOmegaScreen screen(window->Device());
    TOmegaImageList images(screen);
    TTestCard testCard(images);
    try {
        testCard.LoadImages(ProgramFolder() + "Images/");
    } catch (const TFileError& error) {
        ShowMessage("Error", error.what(), TMessageKind::Error);
        return 1;
    }

    // Without an audio device the game runs on silently.
    std::unique_ptr<TAudioBackend> audio = TMixerAudio::Open();
    if (!audio) audio = std::make_unique<TNullAudio>();
    TMusicBox music(*audio);
    music.Path = ProgramFolder() + "Music/";
    music.LoadTracks();
    music.SetVolume(100);
    music.Request(0);

    TSystemClock clock;
    TOmegaTimer timer(clock);
    timer.SetTargetFPS(33);
    timer.SetMinFPS(10);
    timer.SetMaxFPS(0);
    timer.SetFPSWarningFrames(10);
    timer.OnTimer = [&](TOmegaTimer&) {
        try {
            music.Update();
            screen.SetSmoothFilter(false);
            screen.Clear(0, 0, 0, 255);
            screen.BeginScene();
            testCard.Frame();
            screen.EndScene();
        } catch (const std::exception& error) {
            // A failing frame is cut short; the next one runs normally.
            std::fprintf(stderr, "frame error: %s\n", error.what());
        }
    };

    bool keepRunning = true;
    TTestCardInput input(*window, timer, keepRunning);
    timer.SetEnabled(true);
    RunFrameLoop(*window, timer, input, keepRunning);
    timer.SetEnabled(false);
    music.StopAll();
    return 0;
}
