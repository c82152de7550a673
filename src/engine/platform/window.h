#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/platform/display.h"

struct SDL_Renderer;
struct SDL_Window;
union SDL_Event;

namespace Engine {

class Presenter;
class SceneObject;

/// The game's resizable portrait window: it shows the scene, feeds `Input` and follows `Display`.
///
/// It serves one game, and may be opened before that starts. A frame is `PumpEvents`, the game's logic, `Present`,
/// and `WaitForNextFrame`.
class Window {
public:
    enum class Status {
        Running,
        /// Minimised or in the background: no frames should run.
        Paused,
        /// Closed, or told to end by SIGTERM or SIGINT.
        Closed,
    };

    /// Throws `std::runtime_error`, with one line for the player, when there is no display.
    explicit Window(const std::string& title);
    ~Window();

    /// Hands what has happened to `Input`. While it stays paused it sleeps a little, so a loop around it does not spin.
    Status PumpEvents();

    /// Draws the scene as it is now.
    void Present();

    /// Rasterises a slice of what a sleeping scene will show, and returns how much is done: for `Scene::SetWarmUp`.
    float Prepare(const SceneObject& scene);

    /// Sleeps until the next frame is due. While `Display` asks for fewer frames than the screen shows, anything that
    /// happens to the window, such as a touch, ends the wait early, though never before a frame at the full rate.
    void WaitForNextFrame();

    /// For a loop that the browser calls at the screen's refresh, in place of `WaitForNextFrame`: whether a frame is
    /// due now. While `Display` asks for fewer frames than the screen shows, the calls between are left out, but for
    /// those that find something happening to the window.
    bool IsFrameDue();

    /// What the last frame cost.
    int DrawCalls() const;

private:
    /// Holds SDL's video open.
    struct Video {
        Video();
        ~Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
    };

    void Handle(const SDL_Event& event);
    void HandleWindowChange(int change);
    void HandleInput(const SDL_Event& event) const;
    void SetPaused(bool paused);
    void FollowDisplay();
    void ReadRefreshRate();
    Vec2 ToCanvas(int x, int y) const;

    Video _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> _renderer;
    std::unique_ptr<Presenter> _presenter;

    Status _status = Status::Running;
    Display _applied{.verticalSync = false, .screenMaySleep = false};
    bool _waitedForScreen = false;
    std::chrono::steady_clock::time_point _frameDue;
};

}  // namespace Engine
