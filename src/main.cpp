// Verdalune: opens the game window, starts the controller and runs the frame loop.
#include "controller/FrameLoop.h"
#include "controller/MainForm.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/GameWindow.h"
#include "platform/MessageBox.h"
#include "platform/MixerAudio.h"
#include "platform/NullAudio.h"
#include "platform/PlatformError.h"
#include "platform/SaveFiles.h"

#include <cstdio>
#include <cstring>
#include <exception>
#include <fstream>
#include <memory>

namespace {

constexpr int kScreenWidth = 800;
constexpr int kScreenHeight = 600;

class TWindowForForm final : public TFormWindow {
public:
    explicit TWindowForForm(TGameWindow& window) : window_(window) {}
    void SetFullScreen(bool fullScreen) override { window_.SetFullScreen(fullScreen); }
    bool FullScreen() const override { return window_.FullScreen(); }
    void SetCursor(TCursorShape shape) override { window_.SetCursor(shape); }

private:
    TGameWindow& window_;
};

constexpr const char* kUsage =
    "Verdalune " VERDALUNE_VERSION " - ein Puzzlespiel / a puzzle game\n"
    "Usage: verdalune [--help | --version]\n"
    "  --help     show this text and quit\n"
    "  --version  show the version and quit\n"
    "Started without options the game opens its window.\n";

// Answers --help and --version on the terminal without opening a window; -1 to start the game.
int answerCommandLine(int argc, char** argv)
{
    if (argc < 2) return -1;
    if (std::strcmp(argv[1], "--version") == 0) {
        std::printf("Verdalune %s\n", VERDALUNE_VERSION);
        return 0;
    }
    if (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    std::fprintf(stderr, "verdalune: unknown option %s\n%s", argv[1], kUsage);
    return 2;
}

// What the player must know, in a message box. End-to-end tests set VERDALUNE_MESSAGE_LOG:
// a box would wait for an answer nobody gives, so the text goes to that file instead.
void tellPlayer(const std::string& message)
{
    if (const auto log = EnvironmentValue("VERDALUNE_MESSAGE_LOG")) {
        std::fprintf(stderr, "Verdalune: %s\n", message.c_str());
        std::ofstream(*log, std::ios::app) << message << "\n--\n";
        return;
    }
    ShowMessage("Verdalune", message, TMessageKind::Error);
}

}  // namespace

int main(int argc, char** argv)
{
    if (const int answered = answerCommandLine(argc, argv); answered >= 0) return answered;

    std::unique_ptr<TGameWindow> window;
    try {
        window = std::make_unique<TGameWindow>("Verdalune", kScreenWidth, kScreenHeight);
    } catch (const TDisplayError& error) {
        std::fprintf(stderr, "Verdalune cannot start: %s\n", error.what());
        return 1;
    }

    // Only end-to-end tests set these: a script of input played into the window, and a file
    // that gets the name of every scene the game enters.
    if (const auto script = EnvironmentValue("VERDALUNE_INPUT_SCRIPT")) {
        try {
            window->PlayScript(TInputScript::Load(*script));
        } catch (const TFileError& error) {
            std::fprintf(stderr, "Verdalune: %s\n", error.what());
            return 2;
        }
    }
    std::ofstream sceneLog;
    if (const auto log = EnvironmentValue("VERDALUNE_SCENE_LOG")) sceneLog.open(*log, std::ios::app);
    auto sceneEntered = [&](TGameSceneValues scene) {
        if (sceneLog.is_open()) sceneLog << SceneName(scene) << std::endl;
        if (TInputScript* script = window->Script()) script->SceneReached(SceneName(scene));
    };

    TOmegaScreen screen(window->Device());
    // Without an audio device the game runs on silently.
    std::unique_ptr<TAudioBackend> audio = TMixerAudio::Open();
    if (!audio) audio = std::make_unique<TNullAudio>();
    TSystemClock clock;
    TDiskSaveFiles saveFiles;
    TWindowForForm formWindow(*window);

    TFormMainContext context{
        .Screen = screen,
        .Clock = clock,
        .Audio = *audio,
        .SaveFiles = saveFiles,
        .Environment = EnvironmentValue,
        .ProgramFolder = GameDataFolder(),
        .ShowMessage = tellPlayer,
        .Window = &formWindow,
        .SceneEntered = sceneEntered,
        .RequireWholeInstallation = true,
    };
    TFormMain form(context);
    try {
        if (!form.FormCreate()) return 1;
    } catch (const TFileError& error) {
        tellPlayer(error.what());
        return 1;
    }
    sceneEntered(form.Scene());
    form.FormShow();
    // However the loop ends, the player's progress and settings are saved on the way out.
    int exitCode = 0;
    try {
        RunFrameLoop(*window, form.OmegaTimer1(), form, form.KeepRunning());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "Verdalune stopped: %s\n", error.what());
        exitCode = 1;
    } catch (...) {
        std::fprintf(stderr, "Verdalune stopped after a fault of unknown kind\n");
        exitCode = 1;
    }
    form.FormClose();
    if (form.EndedForInstallationFault()) return 1;
    if (TInputScript* script = window->Script(); script && !script->Failure().empty()) {
        std::fprintf(stderr, "Verdalune: %s\n", script->Failure().c_str());
        return 3;
    }
    return exitCode;
}
