// SDL window, renderer and input for the game.
#include "GameWindow.h"

#include "Clock.h"
#include "Cp1252Text.h"
#include "PlatformError.h"
#include "RealWindowSize.h"

#include <SDL.h>

#include <algorithm>

namespace {

int gameButton(Uint8 sdlButton)
{
    switch (sdlButton) {
    case SDL_BUTTON_RIGHT: return kMouseRight;
    case SDL_BUTTON_MIDDLE: return kMouseMiddle;
    default: return kMouseLeft;
    }
}

}  // namespace

TGameWindow::TGameWindow(const std::string& title, int width, int height) : width_(width), height_(height)
{
    // The close button reaches the game as the window's own close event; a quit that comes
    // without one (SIGTERM, SIGINT, the session ending) is told apart from it.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw TDisplayError(std::string("No display is available for the game window (") + SDL_GetError() + ").");
    // Without X11 or Wayland SDL quietly falls back to an invisible offscreen display; the
    // player would see nothing, so that only counts when asked for by name (tests do).
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* requested = SDL_getenv("SDL_VIDEODRIVER");
    const bool invisible = driver && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0);
    if (invisible && !(requested && SDL_strcasecmp(requested, driver) == 0)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw TDisplayError("No display was found. The game needs a graphical desktop (X11 or Wayland) to open its window.");
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_HIDDEN);
    if (!window_) {
        const std::string why = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw TDisplayError("The game window could not be opened (" + why + ").");
    }
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        const std::string why = SDL_GetError();
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw TDisplayError("No compatible renderer was found for the game window (" + why + ").");
    }
    SDL_RenderSetLogicalSize(renderer_, width, height);
    device_ = TRenderDevice::ForRenderer(renderer_, width, height);
    arrowCursor_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    handCursor_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
    SDL_ShowWindow(window_);
    SDL_StartTextInput();
}

TGameWindow::~TGameWindow()
{
    device_.reset();
    if (arrowCursor_) SDL_FreeCursor(arrowCursor_);
    if (handCursor_) SDL_FreeCursor(handCursor_);
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void TGameWindow::SetFullScreen(bool fullScreen)
{
    if (fullScreen == fullScreen_) return;
    if (fullScreen) {
        if (SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) return;
        fullScreen_ = true;
        checkRealSizeSoon();
        return;
    }
    if (coveringDesktop_) {
        coveringDesktop_ = false;
        SDL_SetWindowBordered(window_, SDL_TRUE);
    } else if (SDL_SetWindowFullscreen(window_, 0) != 0) {
        return;
    }
    fullScreen_ = false;
    SDL_SetWindowSize(window_, width_, height_);
    SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    checkRealSizeSoon();
}

void TGameWindow::checkRealSizeSoon()
{
    // A window manager answers a full-screen or size request a moment later.
    constexpr std::uint64_t kSettleMs = 250;
    checkSizeAt_ = SDL_GetTicks64() + kSettleMs;
}

void TGameWindow::fitRealSize()
{
    checkSizeAt_ = 0;
    const std::optional<TWindowSize> real = RealWindowSize(window_);
    if (!real) return;
    TWindowSize believed;
    SDL_GetWindowSize(window_, &believed.Width, &believed.Height);
    if (*real == believed) return;
    // SDL takes a desktop full-screen window for desktop-sized even when nobody resized it.
    if (fullScreen_ && !coveringDesktop_) {
        coverDesktop();
        return;
    }
    // Resizing to the size it already has makes SDL take that size over, picture and mouse.
    SDL_SetWindowSize(window_, real->Width, real->Height);
}

void TGameWindow::coverDesktop()
{
    SDL_Rect desktop{0, 0, width_, height_};
    const int display = SDL_GetWindowDisplayIndex(window_);
    SDL_GetDisplayBounds(display < 0 ? 0 : display, &desktop);
    SDL_SetWindowFullscreen(window_, 0);
    coveringDesktop_ = true;
    SDL_SetWindowBordered(window_, SDL_FALSE);
    SDL_SetWindowPosition(window_, desktop.x, desktop.y);
    SDL_SetWindowSize(window_, desktop.w, desktop.h);
    SDL_RaiseWindow(window_);
    checkRealSizeSoon();
}

void TGameWindow::Minimize()
{
    SDL_MinimizeWindow(window_);
}

void TGameWindow::SetCursor(TCursorShape shape)
{
    if (shape == cursor_) return;
    cursor_ = shape;
    if (shape == TCursorShape::None) {
        SDL_ShowCursor(SDL_DISABLE);
        return;
    }
    SDL_ShowCursor(SDL_ENABLE);
    SDL_Cursor* cursor = shape == TCursorShape::Hand ? handCursor_ : arrowCursor_;
    if (cursor) SDL_SetCursor(cursor);
}

void TGameWindow::PumpEvents(TWindowEvents& receiver)
{
    if (checkSizeAt_ != 0 && SDL_GetTicks64() >= checkSizeAt_) fitRealSize();
    if (script_) script_->PushDue(window_, renderer_, device_->FramesPresented());
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
        case SDL_QUIT:
            receiver.QuitRequested();
            break;
        case SDL_MOUSEBUTTONDOWN:
            receiver.MouseDown(gameButton(event.button.button), event.button.x, event.button.y);
            break;
        case SDL_MOUSEBUTTONUP:
            receiver.MouseUp(gameButton(event.button.button), event.button.x, event.button.y);
            break;
        case SDL_MOUSEMOTION:
            receiver.MouseMove(event.motion.x, event.motion.y);
            break;
        case SDL_TEXTINPUT:
            // One event may carry several characters (an input method, a quick typist). The
            // space bar comes as its key below, so it counts once.
            for (const char key : Cp1252KeysFromUtf8(event.text.text))
                if (key != ' ') receiver.KeyPress(key);
            break;
        case SDL_KEYDOWN:
            // Control keys arrive as characters, the way the game's key handlers expect them.
            // Esc and Space act once per press: a held key toggles the pause or the menu once.
            switch (event.key.keysym.sym) {
            case SDLK_ESCAPE:
                if (!event.key.repeat) receiver.KeyPress(kKeyEscape);
                break;
            case SDLK_SPACE:
                if (!event.key.repeat) receiver.KeyPress(' ');
                break;
            case SDLK_RETURN:
            case SDLK_KP_ENTER: receiver.KeyPress(kKeyReturn); break;
            case SDLK_BACKSPACE: receiver.KeyPress(kKeyBackspace); break;
            default: break;
            }
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
            case SDL_WINDOWEVENT_CLOSE: receiver.CloseRequested(); break;
            case SDL_WINDOWEVENT_FOCUS_LOST: receiver.FocusLost(); break;
            case SDL_WINDOWEVENT_FOCUS_GAINED: receiver.FocusGained(); break;
            case SDL_WINDOWEVENT_RESTORED: receiver.Restored(); break;
            case SDL_WINDOWEVENT_SIZE_CHANGED:
            case SDL_WINDOWEVENT_MOVED: checkRealSizeSoon(); break;
            default: break;
            }
            break;
        default:
            break;
        }
    }
}

void TGameWindow::WaitForEvents(std::int64_t ticks, std::int64_t frequency)
{
    if (ticks <= 0 || frequency <= 0) return;
    const std::int64_t wholeMs = ticks * 1000 / frequency;
    if (wholeMs >= 1) {
        // Leaves any event in the queue for the next pump.
        SDL_WaitEventTimeout(nullptr, static_cast<int>(std::min<std::int64_t>(wholeMs, 1000)));
        return;
    }
    SleepTicks(ticks, frequency);
}
