// The end-to-end tests' player: a script of clicks, keys, typed text and waits that is fed
// to the game window as if a person did it, through SDL's own event queue. The game plays
// one only when a test names its file in VERDALUNE_INPUT_SCRIPT.
//
// One step a line; '#' starts a comment. Positions are on the 800 x 600 picture.
//   click X Y          a left click (press, a moment, release)
//   click X Y until NAME [S]   a left click every second until the game shows scene NAME
//                      (for screens that take clicks only once they are ready)
//   press X Y | release X Y | move X Y
//   key Escape|Return|Backspace|Space
//   text WORDS         typed characters (UTF-8), one key at a time
//   wait MS            milliseconds of real time
//   frames N           N frames of the game (its time, however slow the machine is)
//   scene NAME [S]     until the game shows scene NAME (as SceneName gives it), at most S
//                      seconds (default 120); the script fails when it does not come
//   focus lost|gained  the window loses or regains the focus
//   close              the window's close button
//   repeat until NAME [S]   the steps up to `end`, again and again, until the game shows
//   ...                scene NAME (or it came since the last scene step); left at the first
//                      click or wait after it comes, failed
//   end                after S seconds (default 120). For play that cannot be foreseen, such
//                      as swaps on a board dealt at random. Repeats do not nest.
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

struct SDL_Window;
struct SDL_Renderer;

struct TScriptStep {
    enum TKind {
        Wait, Frames, Scene, ClickUntil, Press, Release, Move, Key, Text, FocusLost, FocusGained, Close,
        RepeatUntil, RepeatEnd
    };
    TKind Kind = Wait;
    int X = 0, Y = 0;     // Wait: milliseconds, Frames: frames, in X; RepeatEnd: its RepeatUntil's index
    int Seconds = 0;      // Scene, ClickUntil, RepeatUntil: how long the scene may take
    std::string Word;     // Key: the key's name; Text: the characters; Scene, ClickUntil, RepeatUntil: the scene
    int Line = 0;
};

// Throws TFileError naming the file and line of the first step it cannot read.
std::vector<TScriptStep> ParseInputScript(const std::string& text, const std::string& fileName);

class TInputScript {
public:
    // Throws TFileError when the file cannot be read or holds a step that makes no sense.
    static std::unique_ptr<TInputScript> Load(const std::string& path);
    explicit TInputScript(std::vector<TScriptStep> steps) : steps_(std::move(steps)) {}

    // The game tells each scene it enters; scene steps wait for it.
    void SceneReached(const std::string& scene);
    // Pushes every step that is due into SDL's event queue for the window; `frames` counts
    // the frames the game has shown.
    void PushDue(SDL_Window* window, SDL_Renderer* renderer, std::uint64_t frames);

    bool Finished() const { return next_ >= steps_.size(); }
    const std::string& Failure() const { return failure_; }

private:
    void fail(const TScriptStep& step, const std::string& why);
    // Inside a repeat whose scene has come: on to the step after its end. Only between whole
    // steps of the player's, never between a click's press and release.
    bool leaveRepeat(std::uint64_t now);

    std::vector<TScriptStep> steps_;
    std::size_t next_ = 0;
    std::uint64_t waitUntil_ = 0;        // SDL ticks; the current wait or scene deadline
    std::uint64_t nextClick_ = 0;        // SDL ticks; the next click of a ClickUntil
    std::uint64_t waitFrame_ = 0;        // the frame a Frames step waits for
    bool waiting_ = false;
    std::string currentScene_;
    std::set<std::string> reached_;      // scenes entered since the last scene step
    bool repeating_ = false;
    std::size_t repeatAt_ = 0;           // the RepeatUntil being played
    bool repeatReached_ = false;         // its scene has come
    bool buttonHeld_ = false;            // a click pressed and not yet released
    std::uint64_t repeatUntil_ = 0;      // SDL ticks; its deadline
    std::string failure_;
};
