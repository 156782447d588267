// The real controller driven headless through its menus: a small installation of flat
// pictures at the image table's sizes (so every control is where and as large as in the game),
// a save folder in memory, a stand-in window, and a player's mouse and keyboard.
#pragma once

#include "saves/MemorySaveFiles.h"
#include "support/Headless.h"
#include "controller/MainForm.h"
#include "platform/Clock.h"
#include "platform/NullAudio.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

class TFakeClock final : public TClock {
public:
    std::int64_t Frequency() const override { return 33000; }
    std::int64_t Now() const override { return 1'000'000; }
};

// The window as the controller sees it: it counts the switches it was asked for.
class TFakeWindow final : public TFormWindow {
public:
    void SetFullScreen(bool fullScreen) override
    {
        ++Switches;
        if (!RefuseFullScreen) FullScreenNow = fullScreen;
    }
    bool FullScreen() const override { return FullScreenNow; }
    void SetCursor(TCursorShape shape) override { Cursor = shape; }
    bool FullScreenNow = false;
    bool RefuseFullScreen = false;
    int Switches = 0;
    TCursorShape Cursor = TCursorShape::Arrow;
};

// Colours of the pictures whose pixels the tests read; every other picture is see-through.
constexpr TRgba kIslandColour{0, 200, 0, 255};      // the menu's backdrop, the whole screen
constexpr TRgba kNameListColour{0, 0, 255, 255};    // "NameListWindow"

// A folder with the pictures the menus draw, made once per test program.
const std::string& MenuInstallationFolder();

constexpr const char* kSaveFolder = "/saves/Verdalune DE/";

class MenuGame : public ::testing::Test {
public:
    // Starts the game on `programFolder` (the small installation unless given).
    void Start(const std::string& programFolder = MenuInstallationFolder());
    // A list of players as the last run left it, with the options' chosen index.
    void SavedPlayers(const std::vector<std::string>& names, int playerIndex = 1);

    // Frames until the condition holds; the number run, or -1 after `limit`.
    int RunUntil(const std::function<bool()>& condition, int limit = 3000);
    void Frames(int count);
    // Until the scene is `scene`, no iris covers it and its windows have stopped moving.
    void Settle(TGameSceneValues scene);
    // Logos and splash, then the click that leaves the splash.
    void ThroughTheSplash();
    // Fresh saves: to the first player's window. With saved players: to the menu.
    void ToFirstPlayerWindow();
    void ToMenu();

    // The player's hand: the pointer onto the middle of a control, the left button down and up.
    void Click(const TGameButton& button);
    void ClickAt(int x, int y);
    void MoveOnto(const TGameButton& button);
    void Type(const std::string& cp1252);
    void Key(char key);

    TMenuControls& Menus() { return form->Menus(); }
    std::vector<std::uint8_t> SavedFile(const std::string& name) const;
    bool HasSavedFile(const std::string& name) const;
    // What the entry points of the parts still to come were asked for, in order.
    void RecordEntryPoints();

    THeadless headless;
    TFakeClock clock;
    TNullAudio audio;
    TAudioBackend* recordingAudio = nullptr;   // used instead of `audio` when set
    TMemorySaveFiles saves;
    TFakeWindow window;
    std::vector<std::string> messages;
    std::vector<std::string> entryPoints;
    std::ostringstream errors;
    std::unique_ptr<TFormMain> form;
};
