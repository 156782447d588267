/*
 * Turns a test's script text into a flat list of steps, then replays them into SDL's event queue
 * over many calls. ParseInputScript expands each plain click into move, press, a held wait,
 * release and a second wait. It also links each repeat to its end by storing the partner's index
 * in X, in both directions. TInputScript::PushDue pushes instant steps in order and returns at the
 * first wait, frame count or scene that is not yet due, keeping its place in next_ and waiting_.
 * SceneReached records what the game shows, which scene and repeat steps check; any failure stores
 * a message and pushes an SDL quit event.
 */
#include "InputScript.h"

#include "Files.h"
#include "PlatformError.h"

#include <SDL.h>

#include <cstring>
#include <optional>
#include <sstream>

namespace {

// Limit in seconds for scene, click-until and repeat steps that name none.
constexpr int kDefaultSceneSeconds = 120;
constexpr int kClickHoldMs = 80;   // a frame or two between press and release, as a hand gives

// The parser accepts only these names for a key step, so keyCode's last branch stands for Space.
const char* const kKeyNames[] = {"Escape", "Return", "Backspace", "Space"};

SDL_Keycode keyCode(const std::string& name)
{
    if (name == "Escape") return SDLK_ESCAPE;
    if (name == "Return") return SDLK_RETURN;
    if (name == "Backspace") return SDLK_BACKSPACE;
    return SDLK_SPACE;
}

std::uint32_t windowId(SDL_Window* window)
{
    return SDL_GetWindowID(window);
}

void pushMouse(SDL_Window* window, SDL_Renderer* renderer, const TScriptStep& step)
{
    // Pushed events pass SDL's renderer like real ones, which maps window to picture
    // positions, so they start as window positions.
    int x = step.X, y = step.Y;
    // Half a pixel is added so the point lands inside the logical pixel and maps back to it; at a
    // 2x window, picture x 10 gives 10.5 * 2 = window x 21, which SDL maps back to 21 / 2 = 10.
    // Without a renderer the picture position is sent as a window position.
    if (renderer) {
        SDL_RenderLogicalToWindow(renderer, static_cast<float>(step.X) + 0.5f, static_cast<float>(step.Y) + 0.5f,
                                  &x, &y);
    }
    SDL_Event event{};
    if (step.Kind == TScriptStep::Move) {
        event.type = SDL_MOUSEMOTION;
        event.motion.windowID = windowId(window);
        event.motion.x = x;
        event.motion.y = y;
    } else {
        // Press and release differ only in type and state; only the left button is ever sent.
        event.type = step.Kind == TScriptStep::Press ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        event.button.windowID = windowId(window);
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = step.Kind == TScriptStep::Press ? SDL_PRESSED : SDL_RELEASED;
        // Each press is reported as a single click, not as part of a double click.
        event.button.clicks = 1;
        event.button.x = x;
        event.button.y = y;
    }
    SDL_PushEvent(&event);
}

// The space bar gives a key and a text event, as a keyboard does.
void pushSpace(SDL_Window* window)
{
    // Key down, then text, then key up, so a handler reading either keys or text sees the space.
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.windowID = windowId(window);
    event.key.state = SDL_PRESSED;
    event.key.keysym.sym = SDLK_SPACE;
    SDL_PushEvent(&event);
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    text.text.windowID = windowId(window);
    std::strcpy(text.text.text, " ");
    SDL_PushEvent(&text);
    event.type = SDL_KEYUP;
    event.key.state = SDL_RELEASED;
    SDL_PushEvent(&event);
}

// Keys other than Space give key down and up only, with no text event.
void pushKey(SDL_Window* window, const std::string& name)
{
    if (name == "Space") {
        pushSpace(window);
        return;
    }
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.windowID = windowId(window);
    event.key.state = SDL_PRESSED;
    event.key.keysym.sym = keyCode(name);
    SDL_PushEvent(&event);
    event.type = SDL_KEYUP;
    event.key.state = SDL_RELEASED;
    SDL_PushEvent(&event);
}

// One text event per character, as a typist's keys arrive.
void pushText(SDL_Window* window, const std::string& utf8)
{
    // The lead byte gives the UTF-8 length: 0xF0 and up four bytes, 0xE0 three, 0xC0 two, anything
    // else one; "é" (0xC3 0xA9) goes out as one two-byte event, and a stray continuation byte goes
    // out alone.
    for (std::size_t i = 0; i < utf8.size();) {
        std::size_t length = 1;
        const auto lead = static_cast<unsigned char>(utf8[i]);
        if (lead >= 0xF0) length = 4;
        else if (lead >= 0xE0) length = 3;
        else if (lead >= 0xC0) length = 2;
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        event.text.windowID = windowId(window);
        // substr stops at the string's end, so a sequence cut short at the end is sent as far as
        // it goes.
        const std::string character = utf8.substr(i, length);
        // A space goes through pushSpace so it also gives key events, as a real space bar would.
        if (character == " ") {
            pushSpace(window);
            i += length;
            continue;
        }
        // The event was zero-filled, so the at most four copied bytes stay terminated.
        std::memcpy(event.text.text, character.data(), character.size());
        SDL_PushEvent(&event);
        i += length;
    }
}

// Used for focus steps and for close, which is what the window's close button gives.
void pushWindowEvent(SDL_Window* window, SDL_WindowEventID what)
{
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.windowID = windowId(window);
    event.window.event = static_cast<Uint8>(what);
    SDL_PushEvent(&event);
}

}  // namespace

// Lines are numbered from 1 for messages, text after '#' is dropped and blank lines are skipped.
// openRepeat holds the index of the repeat not yet closed, so that a second repeat or an end with
// no repeat is refused.
std::vector<TScriptStep> ParseInputScript(const std::string& text, const std::string& fileName)
{
    std::vector<TScriptStep> steps;
    std::optional<std::size_t> openRepeat;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::string verb;
        if (!(words >> verb)) continue;
        // bad only builds the error, so each caller writes throw bad(...).
        auto bad = [&](const std::string& why) {
            return TFileError(fileName + ": line " + std::to_string(number) + ": " + why);
        };
        TScriptStep step;
        step.Line = number;
        // Reads X and Y and requires 0 <= X < 800 and 0 <= Y < 600; "click 800 10" fails.
        auto position = [&] {
            if (!(words >> step.X >> step.Y) || step.X < 0 || step.Y < 0 || step.X >= 800 || step.Y >= 600)
                throw bad(verb + " needs a position on the 800 x 600 picture");
        };
        if (verb == "click" || verb == "press" || verb == "release" || verb == "move") {
            position();
            // Any word after a click's position makes it a click-until; skipping whitespace and
            // then testing eof tells whether something follows.
            if (verb == "click" && words >> std::ws && !words.eof()) {
                std::string until;
                words >> until;
                if (until != "until" || !(words >> step.Word)) throw bad("click X Y until SCENE [SECONDS]");
                step.Kind = TScriptStep::ClickUntil;
                step.Seconds = kDefaultSceneSeconds;
                // The seconds are optional; when no number follows, the default set just above
                // stays.
                if (words >> step.Seconds && step.Seconds <= 0) throw bad("until needs a positive number of seconds");
                steps.push_back(step);
                continue;
            }
            if (verb == "click") {
                // All five steps carry the click's line, so a failure names it; the pointer moves
                // before the button goes down, and each wait keeps its milliseconds in X.
                steps.push_back({TScriptStep::Move, step.X, step.Y, 0, {}, number});
                steps.push_back({TScriptStep::Press, step.X, step.Y, 0, {}, number});
                steps.push_back({TScriptStep::Wait, kClickHoldMs, 0, 0, {}, number});
                steps.push_back({TScriptStep::Release, step.X, step.Y, 0, {}, number});
                steps.push_back({TScriptStep::Wait, kClickHoldMs, 0, 0, {}, number});
                continue;
            }
            step.Kind = verb == "press" ? TScriptStep::Press : verb == "release" ? TScriptStep::Release : TScriptStep::Move;
        } else if (verb == "key") {
            step.Kind = TScriptStep::Key;
            words >> step.Word;
            bool known = false;
            for (const char* name : kKeyNames) known = known || step.Word == name;
            if (!known) throw bad("unknown key '" + step.Word + "'");
        } else if (verb == "text") {
            step.Kind = TScriptStep::Text;
            // Takes the rest of the line after leading whitespace, so inner spaces stay; trailing
            // spaces and a CR left by CRLF files are trimmed next.
            std::getline(words >> std::ws, step.Word);
            while (!step.Word.empty() && (step.Word.back() == ' ' || step.Word.back() == '\r')) step.Word.pop_back();
            if (step.Word.empty()) throw bad("text needs characters");
        } else if (verb == "wait") {
            step.Kind = TScriptStep::Wait;
            // wait 0 is accepted, while frames must be at least 1.
            if (!(words >> step.X) || step.X < 0) throw bad("wait needs milliseconds");
        } else if (verb == "frames") {
            step.Kind = TScriptStep::Frames;
            if (!(words >> step.X) || step.X <= 0) throw bad("frames needs a positive number");
        } else if (verb == "scene") {
            step.Kind = TScriptStep::Scene;
            if (!(words >> step.Word)) throw bad("scene needs a scene's name");
            step.Seconds = kDefaultSceneSeconds;
            if (words >> step.Seconds && step.Seconds <= 0) throw bad("scene needs a positive number of seconds");
        } else if (verb == "focus") {
            std::string what;
            words >> what;
            if (what != "lost" && what != "gained") throw bad("focus is lost or gained");
            step.Kind = what == "lost" ? TScriptStep::FocusLost : TScriptStep::FocusGained;
        } else if (verb == "close") {
            step.Kind = TScriptStep::Close;
        } else if (verb == "repeat") {
            std::string until;
            if (!(words >> until) || until != "until" || !(words >> step.Word)) throw bad("repeat until SCENE [SECONDS]");
            if (openRepeat) throw bad("repeats do not nest");
            step.Kind = TScriptStep::RepeatUntil;
            step.Seconds = kDefaultSceneSeconds;
            if (words >> step.Seconds && step.Seconds <= 0) throw bad("until needs a positive number of seconds");
            // This is the index the repeat gets, since it is pushed at the end of the loop.
            openRepeat = steps.size();
        } else if (verb == "end") {
            if (!openRepeat) throw bad("end without repeat");
            step.Kind = TScriptStep::RepeatEnd;
            // The end takes its repeat's index, and the repeat takes the end's, which is
            // steps.size() because the end is pushed next; a repeat at 4 and an end at 9 give
            // steps[4].X = 9 and steps[9].X = 4.
            step.X = static_cast<int>(*openRepeat);
            steps[*openRepeat].X = static_cast<int>(steps.size());
            openRepeat.reset();
        } else {
            throw bad("unknown step '" + verb + "'");
        }
        steps.push_back(step);
    }
    // An unclosed repeat is reported at the repeat's own line.
    if (openRepeat)
        throw TFileError(fileName + ": line " + std::to_string(steps[*openRepeat].Line) + ": repeat without end");
    return steps;
}

std::unique_ptr<TInputScript> TInputScript::Load(const std::string& path)
{
    const std::vector<std::uint8_t> bytes = ReadFileBytes(path);
    // The path serves as the file name in parse errors.
    return std::make_unique<TInputScript>(ParseInputScript(std::string(bytes.begin(), bytes.end()), path));
}

// reached_ keeps every scene entered between calls to PushDue, so a scene shown only briefly still
// satisfies the next scene step. An active repeat whose scene comes is marked here and is left at
// the next leaveRepeat.
void TInputScript::SceneReached(const std::string& scene)
{
    currentScene_ = scene;
    reached_.insert(scene);
    if (repeating_ && scene == steps_[repeatAt_].Word) repeatReached_ = true;
}

bool TInputScript::leaveRepeat(std::uint64_t now)
{
    // While a press lacks its release the repeat is not left, so the release goes out first.
    if (!repeating_ || buttonHeld_) return false;
    const TScriptStep& repeat = steps_[repeatAt_];
    if (!repeatReached_) {
        if (now >= repeatUntil_) {
            repeating_ = false;
            fail(repeat, "scene " + repeat.Word + " not reached (now " + currentScene_ + ")");
        }
        return false;
    }
    repeating_ = false;
    // Leaving may cut a wait or scene step short, so its waiting state is dropped; play resumes
    // just after the end step.
    waiting_ = false;
    next_ = static_cast<std::size_t>(repeat.X) + 1;
    return true;
}

void TInputScript::fail(const TScriptStep& step, const std::string& why)
{
    failure_ = "input script line " + std::to_string(step.Line) + ": " + why;
    // Moving next_ to the end makes Finished true and stops every later step; the SDL_QUIT asks
    // the game to close.
    next_ = steps_.size();
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
}

void TInputScript::PushDue(SDL_Window* window, SDL_Renderer* renderer, std::uint64_t frames)
{
    while (next_ < steps_.size()) {
        // Time is read afresh on each pass, since a single call may run many steps.
        const std::uint64_t now = SDL_GetTicks64();
        if (leaveRepeat(now)) continue;
        // leaveRepeat may have failed the script, which moves next_ to the end.
        if (next_ >= steps_.size()) return;
        const TScriptStep& step = steps_[next_];
        if (step.Kind == TScriptStep::RepeatUntil) {
            repeating_ = true;
            repeatAt_ = next_;
            // A scene that came before the repeat began, since the last scene step, counts.
            repeatReached_ = currentScene_ == step.Word || reached_.count(step.Word) != 0;
            // Seconds become milliseconds: 120 gives now + 120000.
            repeatUntil_ = now + static_cast<std::uint64_t>(step.Seconds) * 1000;
            ++next_;
            continue;
        }
        if (step.Kind == TScriptStep::RepeatEnd) {
            // Once round a frame at most, so that a repeat of nothing but instant steps cannot spin.
            next_ = static_cast<std::size_t>(step.X) + 1;
            return;
        }
        if (step.Kind == TScriptStep::Wait) {
            // waiting_ marks that this step's deadline is already set, so the wait spans calls
            // without restarting; it is cleared when the step completes.
            if (!waiting_) {
                waiting_ = true;
                waitUntil_ = now + static_cast<std::uint64_t>(step.X);
            }
            if (now < waitUntil_) return;
            waiting_ = false;
            ++next_;
            continue;
        }
        if (step.Kind == TScriptStep::Frames) {
            if (!waiting_) {
                waiting_ = true;
                // Counted in the frames passed in: frames 3 at frame 100 waits until frame 103.
                waitFrame_ = frames + static_cast<std::uint64_t>(step.X);
            }
            if (frames < waitFrame_) return;
            waiting_ = false;
            ++next_;
            continue;
        }
        if (step.Kind == TScriptStep::Scene || step.Kind == TScriptStep::ClickUntil) {
            if (!waiting_) {
                waiting_ = true;
                waitUntil_ = now + static_cast<std::uint64_t>(step.Seconds) * 1000;
                // The first click of a click-until goes out at once.
                nextClick_ = now;
            }
            if (currentScene_ != step.Word && reached_.count(step.Word) == 0) {
                if (now >= waitUntil_) {
                    fail(step, "scene " + step.Word + " not reached (now " + currentScene_ + ")");
                } else if (step.Kind == TScriptStep::ClickUntil && now >= nextClick_) {
                    // Clicks repeat each 1000 ms; their move, press and release go out together
                    // with no hold, and buttonHeld_ is left alone.
                    nextClick_ = now + 1000;
                    for (const TScriptStep::TKind kind : {TScriptStep::Move, TScriptStep::Press, TScriptStep::Release})
                        pushMouse(window, renderer, TScriptStep{kind, step.X, step.Y, 0, {}, step.Line});
                }
                return;
            }
            // Later scene steps then count only scenes entered from here on, besides the current
            // one.
            reached_.clear();
            waiting_ = false;
            ++next_;
            continue;
        }
        switch (step.Kind) {
        case TScriptStep::Press:
        case TScriptStep::Release:
        case TScriptStep::Move:
            pushMouse(window, renderer, step);
            // leaveRepeat reads this to wait for a release.
            if (step.Kind != TScriptStep::Move) buttonHeld_ = step.Kind == TScriptStep::Press;
            break;
        case TScriptStep::Key: pushKey(window, step.Word); break;
        case TScriptStep::Text: pushText(window, step.Word); break;
        case TScriptStep::FocusLost: pushWindowEvent(window, SDL_WINDOWEVENT_FOCUS_LOST); break;
        case TScriptStep::FocusGained: pushWindowEvent(window, SDL_WINDOWEVENT_FOCUS_GAINED); break;
        case TScriptStep::Close: pushWindowEvent(window, SDL_WINDOWEVENT_CLOSE); break;
        // The remaining kinds are all handled before the switch.
        default: break;
        }
        ++next_;
    }
}
