/*
 * It drives the game on the headless renderer from its start to the menu and on into a level, and
 * measures frames into TFrameFigures. RunUntil steps one frame at a time and throws after 20000
 * frames. MeasureFrames must run before MeasureYardstick, which draws as many sprites as the
 * frames averaged. ReportFrameFigures prints only once a yardstick time exists.
 */
#include "BenchGame.h"

#include "engine/ImageTable.h"
#include "engine/OmegaScreen.h"
#include "platform/InputCodes.h"

#include <cstdio>
#include <ctime>
#include <stdexcept>

// screen_ is built from *device_, so device_ must be declared, and so constructed, before it.
TBenchGame::TBenchGame(const std::string& savesFolder, int width, int height)
    : saves_(std::filesystem::temp_directory_path() / savesFolder),
      device_(TRenderDevice::CreateHeadless(width, height)), screen_(*device_)
{
    // Removing the folder first means every game starts as a new player.
    std::filesystem::remove_all(saves_);
    form_ = std::make_unique<TFormMain>(TFormMainContext{
        .Screen = screen_,
        .Clock = clock_,
        .Audio = audio_,
        .SaveFiles = saveFiles_,
        .Environment = [this](const std::string& name) -> std::optional<std::string> {
            if (name == "XDG_DATA_HOME") return saves_.string();
            return std::nullopt;
        },
        .ProgramFolder = VERDALUNE_DATA_DIR,
        .ShowMessage = [](const std::string& message) { std::fprintf(stderr, "%s\n", message.c_str()); },
    });
    if (!form_->FormCreate()) throw std::runtime_error("the game did not start");
    form_->FormShow();
    RunUntil([&] {
        form_->MouseDown(kMouseLeft, 10, 10);
        return form_->LoadingBar().LoadingFinished();
    });
    form_->MouseDown(kMouseLeft, 400, 300);
    RunUntil([&] { return form_->Scene() == gsAddInitialPlayer && !form_->SceneTransition().Active(); });
    for (char c : std::string("BENCH\r")) form_->KeyPress(c);
    RunUntil([&] { return form_->Scene() == gsMenu && !form_->SceneTransition().Active(); });
}

TBenchGame::~TBenchGame()
{
    // The form is destroyed first, then the folder it saved into is removed.
    form_.reset();
    std::filesystem::remove_all(saves_);
}

void TBenchGame::RunUntil(const std::function<bool()>& condition)
{
    for (int frame = 0; frame < 20000 && !condition(); ++frame) form_->OmegaTimer1Timer();
    // The condition is checked again because the loop also ends at the cap.
    if (!condition())
        throw std::runtime_error(std::string("the game did not reach its scene; it stays in ") +
                                 SceneName(form_->Scene()));
}

void TBenchGame::SettleOnMenu()
{
    RunUntil([&] { return form_->Scene() == gsMenu && form_->Panels().Menu.Phase() == TPanelMover::TPhase::Shown; });
}

void TBenchGame::Click(const TGameButton& button)
{
    // The click lands in the middle: Left 100 and Width 51 give x = 125.
    const int x = button.Left + button.Width / 2, y = button.Top + button.Height / 2;
    form_->MouseMove(x, y);
    form_->MouseDown(kMouseLeft, x, y);
    form_->MouseUp(kMouseLeft, x, y);
}

void TBenchGame::PlayLevel(int island, int level)
{
    if (!form_->StartLevel(island, level)) throw std::runtime_error("the level did not start");
    // The level comes in behind a transition; a new player is first told what it brings, and OK
    // sends that window away.
    RunUntil([&] { return form_->Scene() == gsNewIncentive || form_->Scene() == gsObjectiveInfo; });
    // Only a level new to the player shows this window; its OK is clicked once the window is shown
    // and no transition is running.
    if (form_->Scene() == gsNewIncentive) {
        TAnnouncementWindow& window = form_->IncentiveAnnouncer().Window();
        RunUntil([&] {
            return window.Window().Phase() == TGameMenuWindow::TPhase::Shown && !form_->SceneTransition().Active();
        });
        Click(window.OkButton());
    }
    // The centre click that sends the objective panel away waits until the transition no longer
    // covers the screen.
    RunUntil([&] { return form_->Scene() == gsObjectiveInfo && !form_->SceneTransition().IsCovering(); });
    form_->MouseDown(kMouseLeft, 400, 300);
    RunUntil([&] { return form_->Scene() == gsMainGame; });
}

namespace {

double millisecondsSince(std::clock_t start)
{
    return 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

}  // namespace

void MeasureFrames(benchmark::State& state, TBenchGame& game, const std::function<void()>& frame,
                   TFrameFigures& figures)
{
    long sprites = 0;
    const std::clock_t start = std::clock();
    for (auto _ : state) {
        frame();
        sprites += game.Screen().SpritesDrawn();
    }
    // std::clock counts processor time, which is divided by the iteration count to give time a
    // frame.
    figures.FrameMs = millisecondsSince(start) / static_cast<double>(state.iterations());
    figures.Sprites = static_cast<double>(sprites) / static_cast<double>(state.iterations());
    state.counters["sprites"] = figures.Sprites;
}

void MeasureLogic(benchmark::State& state, const std::function<void()>& frame, TFrameFigures& figures)
{
    const std::clock_t start = std::clock();
    for (auto _ : state) frame();
    figures.LogicMs = millisecondsSince(start) / static_cast<double>(state.iterations());
}

void MeasureYardstick(benchmark::State& state, TBenchGame& game, TFrameFigures& figures,
                      const std::function<void(TOmegaImageList& images)>& drawPictures,
                      const std::function<void(TOmegaImageList& images, int i)>& drawSprite)
{
    TOmegaImageList& images = game.Form().OmegaImageList1();
    TOmegaScreen& screen = game.Screen();
    // The average is rounded to the nearest count: 37.6 sprites gives 38.
    const int count = static_cast<int>(figures.Sprites + 0.5);
    const std::clock_t start = std::clock();
    int drawn = 0;
    for (auto _ : state) {
        screen.SetSmoothFilter(false);
        screen.Clear(0, 0, 0, 255);
        screen.BeginScene();
        drawPictures(images);
        // Counting starts from the sprites the pictures already drew, so each frame draws count in
        // all: if the pictures drew 1 and count is 38, i runs from 1 to 37.
        for (int i = screen.SpritesDrawn(); i < count; ++i) drawSprite(images, i);
        drawn = screen.SpritesDrawn();
        screen.EndScene();
    }
    figures.YardstickMs = millisecondsSince(start) / static_cast<double>(state.iterations());
    state.counters["sprites"] = drawn;
}

void DrawBoardSprite(TOmegaImageList& images, int i)
{
    // Ten tiles 46 px apart to a row, wrapping at 460 px: i = 23 gives offsets x = 1058 % 460 =
    // 138 and y = 92.
    images.DrawSmooth(Img("FruitsInside"), kBoardLeft + (i * 46) % 460, kBoardTop + (i / 10 * 46) % 460, 0, 0, 0, 1,
                      1, 255, 255, 255, 255, i % 5);
}

void DrawDustSprite(TOmegaImageList& images, int i)
{
    images.DrawSmooth(Img("ScreenDustEffect"), (i * 37) % 780, (i * 53) % 580, 0, 0, 0, 1, 1, 255, 255, 255, 200,
                      i % 3);
}

void ReportFrameFigures(const char* scene, const TFrameFigures& figures)
{
    // Nothing is printed until a yardstick has run, which also keeps the ratio from dividing by
    // zero.
    if (figures.YardstickMs <= 0) return;
    std::printf("processor time: %s frame %.3f ms = %.2f x a frame of as many sprites (goal 1.3); "
                "its logic %.3f ms a frame (goal 0.3)\n",
                scene, figures.FrameMs, figures.FrameMs / figures.YardstickMs, figures.LogicMs);
}
