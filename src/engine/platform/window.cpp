#include "engine/platform/window.h"

#include <SDL.h>
#include <fmt/format.h>

#include <thread>

#include "engine/core/per_game.h"
#include "engine/platform/input.h"
#include "engine/platform/letterbox.h"
#include "engine/platform/presenter.h"

#ifdef __EMSCRIPTEN__
#include "engine/platform/web/page.h"
#endif

namespace Engine {

namespace {

/// The window opens no taller than this, nor than this share of the desktop.
constexpr int PreferredHeight = 960;
constexpr float DesktopShare = 0.9f;

/// Short enough that a signal is not kept waiting.
constexpr int PausedWaitMilliseconds = 100;

/// In a web page the browser runs the frames, and shows them at the display's refresh.
#ifdef __EMSCRIPTEN__
constexpr bool IsPage = true;
#else
constexpr bool IsPage = false;
#endif

[[noreturn]] void CannotOpen(std::string_view reason) {
    throw std::runtime_error(fmt::format("cannot open a window: {}", reason));
}

template <class T>
T* Opened(T* made) {
    if (!made) CannotOpen(SDL_GetError());
    return made;
}

SDL_Window* OpenPortraitWindow(const std::string& title) {
    SDL_Rect desktop{0, 0, 0, 0};
    SDL_GetDisplayUsableBounds(0, &desktop);
    const PixelArea size = desktop.h > 0
                               ? Letterbox(desktop.w, std::min(PreferredHeight, RoundToInt(desktop.h * DesktopShare)))
                               : Letterbox(PreferredHeight, PreferredHeight);
    return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                            SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
}

}  // namespace

Window::Video::Video() {
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");

    // Merely looking for Wayland without its folder prints a complaint of its own.
    if (!std::getenv("XDG_RUNTIME_DIR") && SDL_GetPlatform() == std::string_view("Linux")) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) CannotOpen("there is no display");

    // With no display SDL falls back on drivers that show nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (driver == "offscreen" || driver == "dummy" || driver == "evdev") {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        CannotOpen("there is no display");
    }
}

Window::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

Window::Window(const std::string& title)
    : _window(Opened(OpenPortraitWindow(title)), SDL_DestroyWindow),
      _renderer(Opened(SDL_CreateRenderer(_window.get(), -1, 0)), SDL_DestroyRenderer),
      _presenter(std::make_unique<Presenter>(_renderer.get())) {
    SDL_SetWindowMinimumSize(_window.get(), 180, 320);
    SDL_ShowWindow(_window.get());
    ReadRefreshRate();
}

Window::~Window() = default;

Window::Status Window::PumpEvents() {
    if (_status == Status::Paused) SDL_WaitEventTimeout(nullptr, PausedWaitMilliseconds);
    FollowDisplay();

    // A pause is reported before the resume that follows it is looked at.
    const Status before = _status;
    for (SDL_Event event; _status == before && SDL_PollEvent(&event);) Handle(event);
    return _status;
}

void Window::Present() { _waitedForScreen = _presenter->Present() && _applied.verticalSync; }

float Window::Prepare(const SceneObject& scene) { return _presenter->Prepare(scene); }

void Window::WaitForNextFrame() {
    using Clock = std::chrono::steady_clock;
    const float fullRate = std::max(_applied.refreshRate, static_cast<float>(_applied.targetFrameRate));
    const float rate = _applied.targetFrameRate > 0 ? static_cast<float>(_applied.targetFrameRate) : fullRate;

    // After a vertical sync the timer is only a guard against drivers that do not really wait.
    const float share = _waitedForScreen ? 0.9f : 1.0f;
    const auto period = [share](float perSecond) {
        return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(share / perSecond));
    };

    // A late frame is not made up for by hurrying the next ones.
    const Clock::time_point last = _frameDue;
    _frameDue = std::max(_frameDue + period(rate), Clock::now());
    std::this_thread::sleep_until(std::min(_frameDue, last + period(fullRate)));

    // Below the full rate, whatever happens to the window starts the next frame at once.
    for (Clock::time_point now = Clock::now(); now < _frameDue; now = Clock::now()) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(_frameDue - now);
        if (SDL_WaitEventTimeout(nullptr, static_cast<int>(left.count())) == 1) {
            _frameDue = Clock::now();
            break;
        }
    }
}

bool Window::IsFrameDue() {
    using Clock = std::chrono::steady_clock;
    const float fullRate = std::max(_applied.refreshRate, static_cast<float>(_applied.targetFrameRate));
    const float rate = _applied.targetFrameRate > 0 ? static_cast<float>(_applied.targetFrameRate) : fullRate;
    const Clock::time_point now = Clock::now();
    const auto period = [](float perSecond) {
        return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(1 / perSecond));
    };

    // The browser's calls come at about the full rate: one that comes a little early is taken.
    SDL_PumpEvents();
    if (rate < fullRate && now + period(fullRate) / 2 < _frameDue && !SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT))
        return false;
    _frameDue = std::max(_frameDue + period(rate), now);
    return true;
}

int Window::DrawCalls() const { return _presenter->DrawCalls(); }

void Window::Handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: _status = Status::Closed; break;
    // A page hears that it may close before the browser asks whether it really should, and goes on if it should not:
    // what is left then, when it really closes, is its hiding.
    case SDL_APP_TERMINATING:
        if (!IsPage) _status = Status::Closed;
        break;
    case SDL_APP_WILLENTERBACKGROUND: SetPaused(true); break;
    case SDL_APP_DIDENTERFOREGROUND: SetPaused(false); break;
    case SDL_RENDER_DEVICE_RESET: _presenter->LoseTextures(); break;
    case SDL_WINDOWEVENT: HandleWindowChange(event.window.event); break;
    default:
        if (_status == Status::Running) HandleInput(event);
    }
}

void Window::HandleWindowChange(int change) {
    // A page hears of its hiding at once and runs no frame until it is shown again, so its own events decide there:
    // these come only with that frame.
    switch (change) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        if (!IsPage) SetPaused(true);
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        if (!IsPage) SetPaused(false);
        break;
    case SDL_WINDOWEVENT_DISPLAY_CHANGED: ReadRefreshRate(); break;
    default: break;
    }
    _presenter->Redraw();
}

/// SDL reports the first finger on a touch screen as the left mouse button, so both take this one path.
void Window::HandleInput(const SDL_Event& event) const {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT) Input::PostPointerDown(ToCanvas(event.button.x, event.button.y));
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) Input::PostPointerUp();
        break;
    case SDL_MOUSEMOTION: Input::PostPointerMove(ToCanvas(event.motion.x, event.motion.y)); break;
    case SDL_MOUSEWHEEL: Input::PostWheel({event.wheel.preciseX, event.wheel.preciseY}); break;
    case SDL_KEYDOWN:
        if (!event.key.repeat || Input::IsTyping()) Input::PostKey(SDL_GetKeyName(event.key.keysym.sym));
        break;
    case SDL_TEXTINPUT: Input::PostText(event.text.text); break;
    default: break;
    }
}

void Window::SetPaused(bool paused) {
    if (_status == Status::Closed) return;
    if (paused && _status == Status::Running) Input::PostPointerCancel();
    _status = paused ? Status::Paused : Status::Running;
}

void Window::FollowDisplay() {
    Display& wanted = PerGame<Display>();
    wanted.refreshRate = _applied.refreshRate;
    // A page's swap interval is the browser's timing of its frames: without it they would run as fast as they can.
    if (!IsPage && wanted.verticalSync != _applied.verticalSync)
        SDL_RenderSetVSync(_renderer.get(), wanted.verticalSync);
    if (wanted.screenMaySleep != _applied.screenMaySleep) {
#ifdef __EMSCRIPTEN__
        Page::KeepScreenOn(!wanted.screenMaySleep);
#else
        wanted.screenMaySleep ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver();
#endif
    }
    _applied = wanted;

    // Text input brings up a phone's keyboard.
    if (SDL_HasScreenKeyboardSupport() && Input::IsTyping() != (SDL_IsTextInputActive() == SDL_TRUE)) {
        Input::IsTyping() ? SDL_StartTextInput() : SDL_StopTextInput();
    }
}

void Window::ReadRefreshRate() {
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(_window.get()), &mode);
    if (mode.refresh_rate > 0) _applied.refreshRate = static_cast<float>(mode.refresh_rate);
}

Vec2 Window::ToCanvas(int x, int y) const {
    int width = 0, height = 0;
    SDL_GetWindowSize(_window.get(), &width, &height);
    const PixelArea canvas = Letterbox(width, height);
    return Vec2{(x + 0.5f - canvas.x) / canvas.width, 1 - (y + 0.5f - canvas.y) / canvas.height} * CanvasSize;
}

}  // namespace Engine
