// The real game on the headless renderer for the frame benchmarks: started from nothing on the
// generated data, logos and splash run back to back, the first player "BENCH" named, on the
// menu. Each benchmark takes it on to the scene it measures, then compares the scene's frame
// with its logic alone (on a one-pixel screen nothing is filled) and with a yardstick frame
// drawing the scene's large pictures and as many sprites by hand.
#pragma once

#include "controller/MainForm.h"
#include "platform/Clock.h"
#include "platform/NullAudio.h"
#include "platform/RenderDevice.h"
#include "platform/SaveFiles.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

class TBenchGame {
public:
    // The game keeps its saves in a throw-away folder of that name under the temporary folder.
    TBenchGame(const std::string& savesFolder, int width, int height);
    ~TBenchGame();
    TBenchGame(const TBenchGame&) = delete;
    TBenchGame& operator=(const TBenchGame&) = delete;

    TFormMain& Form() { return *form_; }
    TOmegaScreen& Screen() { return screen_; }
    void Frame() { form_->OmegaTimer1Timer(); }

    // Frames until the condition holds; throws naming the scene the game stays in if it does
    // not within 20000.
    void RunUntil(const std::function<bool()>& condition);
    void SettleOnMenu();   // the menu's panel at rest
    // A left click in the middle of a button, the pointer moved onto it first.
    void Click(const TGameButton& button);
    // Starts the level and brings it into play: past the window on what it brings when it is
    // new to the player, and past its objective panel.
    void PlayLevel(int island, int level);

private:
    std::filesystem::path saves_;
    std::unique_ptr<TRenderDevice> device_;
    TOmegaScreen screen_;
    TSystemClock clock_;
    TNullAudio audio_;
    TDiskSaveFiles saveFiles_;
    std::unique_ptr<TFormMain> form_;
};

// Processor time in ms a frame, so that other programs on a busy machine do not count against
// the frame.
struct TFrameFigures {
    double FrameMs = 0, LogicMs = 0, YardstickMs = 0, Sprites = 0;
};

// One `frame` an iteration on the full screen: its time and sprites.
void MeasureFrames(benchmark::State& state, TBenchGame& game, const std::function<void()>& frame,
                   TFrameFigures& figures);
// One `frame` an iteration on the one-pixel screen: its time.
void MeasureLogic(benchmark::State& state, const std::function<void()>& frame, TFrameFigures& figures);
// A frame of `drawPictures` (the scene's large pictures as the scene draws them), then
// `drawSprite(i)` for the sprites still missing to the scene's count.
void MeasureYardstick(benchmark::State& state, TBenchGame& game, TFrameFigures& figures,
                      const std::function<void(TOmegaImageList& images)>& drawPictures,
                      const std::function<void(TOmegaImageList& images, int i)>& drawSprite);

// Yardstick sprites: a fruit on a tile of the board, and a speck of dust scattered over the screen.
void DrawBoardSprite(TOmegaImageList& images, int i);
void DrawDustSprite(TOmegaImageList& images, int i);

// "processor time: <scene> frame ... ms = ... x a frame of as many sprites (goal 1.3); its logic ..."
void ReportFrameFigures(const char* scene, const TFrameFigures& figures);
