// TFormMain: the frame tick, and the boundary where a fault in a frame or in an input
// handler is stopped so the game keeps running.
#include "MainForm.h"

#include "engine/OmegaScreen.h"

#include <exception>
#include <iostream>

void TFormMain::guarded(const char* where, const std::function<void()>& action)
{
    try {
        action();
    } catch (const std::exception& error) {
        // The same fault in every frame is told once, not thirty times a second.
        const std::string message = std::string(where) + ": " + error.what();
        if (reportedFaults_.insert(message).second)
            (context_.ErrorLog ? *context_.ErrorLog : std::cerr) << "Verdalune: " << message << '\n';
    }
}

void TFormMain::OmegaTimer1Timer()
{
    ++framesRun_;
    guarded("frame", [this] {
        music_->Update();
        TOmegaScreen& screen = context_.Screen;
        if (!screen.IsReady()) return;
        screen.SetSmoothFilter(false);
        screen.Clear(0, 0, 0, 255);
        screen.BeginScene();
        // The scene may fail part-way; the transition and the scene's end still run so the
        // picture is presented and the iris keeps moving.
        guarded("frame", [this] { sceneFrame(); });
        guarded("frame", [this] { transition_->Update(); });
        screen.EndScene();
    });
}

void TFormMain::sceneFrame()
{
    switch (scene_.Value()) {
    case gsCompanyLogos: companyLogosFrame(); break;
    case gsSplash: splashFrame(); break;
    case gsMenu:
    case gsAddInitialPlayer: menuBackdropFrame(); break;
    default: break;
    }
}
