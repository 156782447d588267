// TFormMain: the frame tick, and the boundary where a fault in a frame or in an input
// handler is stopped so the game keeps running.
#include "MainForm.h"

#include "engine/OmegaScreen.h"

#include <exception>
#include <iostream>

void TFormMain::guarded(const char* where, const std::function<void()>& action)
{
    std::string fault;
    try {
        action();
        return;
    } catch (const TInstallationImageError& error) {
        endForInstallationFault(error.what());
        return;
    } catch (const std::exception& error) {
        fault = error.what();
    } catch (...) {
        fault = "a fault of unknown kind";
    }
    // The same fault in every frame is told once, not thirty times a second.
    const std::string message = std::string(where) + ": " + fault;
    if (reportedFaults_.insert(message).second)
        (context_.ErrorLog ? *context_.ErrorLog : std::cerr) << "Verdalune: " << message << '\n';
}

void TFormMain::endForInstallationFault(const std::string& what)
{
    // Every picture is drawn from the installation; without one the game cannot be shown as
    // it should. The player is told which and how to mend it, and nothing is lost.
    if (!keepRunning_) return;
    keepRunning_ = false;
    endedForInstallationFault_ = true;
    if (context_.ShowMessage) context_.ShowMessage(InstallationFaultMessage(what) + "\nYour progress has been saved.");
    FormClose();
}

void TFormMain::OmegaTimer1Timer()
{
    // A game that has closed shows nothing more, whatever still calls for a frame.
    if (closed_) return;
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
        guarded("frame", [this] { (this->*sceneRoutines_[scene_.Value()].Frame)(); });
        guarded("frame", [this] { transition_->Update(); });
        screen.EndScene();
    });
}
