/*
 * Runs the game frame by frame at a fixed step and feeds it pointer and key events. An event goes
 * through Act, which posts it and then runs one frame, so that the game gets them one at a time;
 * taps and drags are built from these. Elapsed time is a count of frames, paused or not. Positions
 * are flipped on their way to and from the interface.
 */
#include "playtest/driver.h"

#include <fmt/core.h>

#include <stdexcept>

#include "app/sight/paths.h"
#include "engine/platform/input.h"
#include "engine/platform/key_name.h"
#include "engine/platform/screenshot.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/inspection.h"

namespace Playtest {

using namespace Engine;

namespace {

constexpr std::chrono::duration<double> FrameTime(1.0 / Driver::FramesPerSecond);

Korvane::GameOptions WithSimulatedClock(Korvane::GameOptions options) {
    // A clock that the caller has set is kept, so a run can start at a chosen time.
    if (!options.clock) options.clock = std::chrono::floor<TimeSpan>(std::chrono::system_clock::now());
    return options;
}

}  // namespace

Vec2 CentreOf(const SceneObject& object) { return Flip(Interface::BoundsOf(object).Center()); }

std::optional<std::string> HitAt(Vec2 position) {
    const Ref<SceneObject> hit = Interface::HitAt(Flip(position));
    if (!hit) return std::nullopt;
    // Where nothing takes the press, the path is that of the object hit.
    const Ref<SceneObject> target = Interface::PressTarget(hit);
    return PathOf(target ? *target : *hit);
}

Driver::Driver(const Korvane::GameOptions& options, int shotWidth, int shotHeight)
    : _game(WithSimulatedClock(options)), _shotWidth(shotWidth), _shotHeight(shotHeight) {}

Driver::~Driver() = default;

void Driver::Frame() {
    ++_frames;
    if (_game.IsPaused()) {
        // The game does not run here, so the clock has to be moved on by hand.
        Time::SimulateUtc(Time::UtcNow() + std::chrono::round<TimeSpan>(FrameTime));
    } else {
        _game.Frame(FrameTime.count(), _draw);
    }
}

void Driver::Wait(double seconds) {
    // 0.4 seconds make 24 frames; less than half a frame, such as 0.005 seconds, makes none.
    for (int frames = RoundToInt(seconds * FramesPerSecond); frames > 0; --frames) Frame();
}

template <class Post>
void Driver::Act(Post post) {
    if (!_game.IsPaused()) post();
    Frame();
}

void Driver::Down(Vec2 position) {
    Act([&] { Input::PostPointerDown(Flip(position)); });
}

void Driver::Move(Vec2 position) {
    Act([&] { Input::PostPointerMove(Flip(position)); });
}

void Driver::Up() { Act(Input::PostPointerUp); }

void Driver::Type(const std::string& text) {
    Act([&] { Input::PostText(text); });
}

void Driver::Key(const std::string& name) {
    const std::string key = KeyName(name);
    // This comes before Act, so an unknown key costs no frame.
    if (key.empty()) throw std::runtime_error(fmt::format("no key is called '{}'", name));
    Act([&] { Input::PostKey(key); });
}

std::optional<std::string> Driver::Tap(Vec2 position) {
    // Asked before the press, which may change what lies there.
    std::optional<std::string> hit = _game.IsPaused() ? std::nullopt : HitAt(position);
    Down(position);
    Up();
    return hit;
}

std::optional<std::string> Driver::Tap(std::string_view path) { return Tap(CentreOf(Find(path))); }

void Driver::Drag(Vec2 from, Vec2 to, double seconds) {
    // At least one step, so that a drag of 0 seconds still arrives at `to`. 0.4 seconds give 24
    // moves, or 26 frames with the press and the release.
    const int steps = std::max(RoundToInt(seconds * FramesPerSecond), 1);
    Down(from);
    for (int step = 1; step <= steps; ++step)
        Move(Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps)));
    Up();
}

void Driver::Shot(const std::filesystem::path& file) {
    if (!_screenshot) _screenshot = std::make_unique<Screenshot>(_shotWidth, _shotHeight);
    _screenshot->Save(file);
}

void Driver::Pause() {
    // A release during the pause is not posted, so a pointer held now would still be down after
    // it.
    if (Input::IsPointerDown()) Input::PostPointerCancel();
    _game.SetPaused(true);
}

void Driver::Resume() { _game.SetPaused(false); }

}  // namespace Playtest
