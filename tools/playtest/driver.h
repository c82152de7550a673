#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/game.h"
#include "app/sight/paths.h"
#include "engine/core/math.h"

namespace Engine {
class SceneObject;
class Screenshot;
}  // namespace Engine

namespace Playtest {

Engine::Vec2 CentreOf(const Engine::SceneObject& object);

/// The path of what a press there would get to, if anything of the interface.
std::optional<std::string> HitAt(Engine::Vec2 position);

/// The real game on simulated time, with no window, played through the pointer and keys alone.
///
/// There is one at a time. Destroying it without a `Quit` is a kill. While the game is paused no frames run and input
/// is lost, but the wall clock moves on.
class Driver {
public:
    static constexpr int FramesPerSecond = 60;

    /// Without a `clock` in the options, the simulated one starts at the device's time. Throws as `Game` does.
    explicit Driver(const Korvane::GameOptions& options, int shotWidth = 540, int shotHeight = 960);
    ~Driver();

    void Frame();
    void Wait(double seconds);

    /// Has every frame drawn by `draw`, as the window does; by default nothing is drawn.
    void SetDraw(std::function<void()> draw) { _draw = std::move(draw); }

    /// The seconds that it has run or waited so far.
    double Elapsed() const { return static_cast<double>(_frames) / FramesPerSecond; }

    // Each of these is one event and then one frame.
    void Down(Engine::Vec2 position);
    void Move(Engine::Vec2 position);
    void Up();
    void Type(const std::string& text);
    /// Throws when no key has that name.
    void Key(const std::string& name);

    /// Down, then up. Returns the path of what was hit.
    std::optional<std::string> Tap(Engine::Vec2 position);
    /// Taps the centre of the object that `Find` gives; what covers it gets the tap.
    std::optional<std::string> Tap(std::string_view path);

    void Drag(Engine::Vec2 from, Engine::Vec2 to, double seconds);

    void Shot(const std::filesystem::path& file);

    void Pause();
    void Resume();
    void Quit() { _game.Quit(); }

private:
    template <class Post>
    void Act(Post post);

    Korvane::Game _game;
    std::unique_ptr<Engine::Screenshot> _screenshot;
    int _shotWidth;
    int _shotHeight;
    int64_t _frames = 0;
    std::function<void()> _draw;
};

}  // namespace Playtest
