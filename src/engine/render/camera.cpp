/*
 * Works out which part of the world is drawn and how far shaking displaces it. Cameras list
 * themselves on waking, and the newest usable one supplies the view and background that `Aim`
 * gives the painter, with defaults when there is none. Shakes pile up per camera, age in
 * `OnUpdate` and are summed when aiming.
 */
#include "engine/render/camera.h"

#include "engine/core/per_game.h"
#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/render/painter.h"

namespace Engine {

namespace {

/// Every camera that has woken, oldest first.
struct Cameras {
    std::vector<Ref<Camera>> all;
};

/// Swings a second.
constexpr float WobbleRate = 9;
constexpr float RumbleRate = 17;

// `size` is half the visible height in world units: on a canvas 1000 high, size 5 gives 100 canvas
// pixels a unit. `position` lands in the middle.
Affine ViewFrom(Vec2 position, float size) {
    const float scale = CanvasSize.y / (2 * size);
    return Affine::From(CanvasSize / 2 - position * scale, 0, {scale, scale});
}

Vec2 Displacement(const Impulse& impulse, Vec2 push, float age) {
    // Falls from 1 to 0 over the impulse. A kick starts at zero, peaks where `left` squared is one
    // half, about 29% of the way through, and ends at zero.
    const float left = 1 - Clamp01(age / impulse.duration);
    const auto swing = [&](float rate) { return std::sin(2 * Pi * rate * age) * left; };
    switch (impulse.shape) {
    case Impulse::Shape::Kick: return push * std::sin(Pi * left * left);
    case Impulse::Shape::Wobble: return push * swing(WobbleRate);
    // The second axis swings at another rate, so the motion does not stay on one line.
    case Impulse::Shape::Rumble: return push * swing(RumbleRate) + push.Rotated(90) * swing(RumbleRate * 0.73f);
    }
    return {};
}

}  // namespace

void Impulse::Describe(Fields& f) {
    f("shape", shape);
    f("duration", duration, Positive);
}

void Camera::Describe(Fields& f) {
    f("size", size, Positive);
    f("background", background);
}

Ref<Camera> Camera::Main() {
    const std::vector<Ref<Camera>>& cameras = PerGame<Cameras>().all;
    const auto newest = std::find_if(cameras.rbegin(), cameras.rend(), [](const Camera* camera) {
        return camera && camera->IsEnabled() && camera->Owner().IsActive();
    });
    return newest == cameras.rend() ? Ref<Camera>() : *newest;
}

Affine Camera::MainView() {
    const Ref<Camera> camera = Main();
    return camera ? camera->View() : ViewFrom({}, DefaultSize);
}

void Camera::Aim(Painter& painter) {
    const Ref<Camera> camera = Main();
    // Negated because the picture moves against the camera. `View` and `MainView` leave the shake
    // out, so positions computed from them stay steady.
    painter.SetView(MainView() * Affine{.origin = camera ? -camera->ShakeOffset() : Vec2{}});
    painter.SetBackground(camera ? camera->background : DefaultBackground);
}

Affine Camera::View() const { return ViewFrom(Owner().Position(), size); }

Vec2 Camera::WorldToViewport(Vec2 point) const {
    const Vec2 onCanvas = WorldToCanvas(point);
    return {onCanvas.x / CanvasSize.x, onCanvas.y / CanvasSize.y};
}

void Camera::Shake(const Impulse& impulse, Vec2 velocity) {
    if (IsLive()) _shakes.push_back({impulse, velocity});
}

Vec2 Camera::ShakeOffset() const {
    Vec2 offset;
    for (const RunningShake& shake : _shakes) offset += Displacement(shake.impulse, shake.velocity, shake.age);
    return offset;
}

void Camera::OnWake() {
    std::vector<Ref<Camera>>& cameras = PerGame<Cameras>().all;
    // Drops the entries of cameras that are gone, so the list does not keep growing.
    std::erase(cameras, nullptr);
    cameras.emplace_back(this);
}

void Camera::OnDisable() { _shakes.clear(); }

void Camera::OnUpdate() {
    for (RunningShake& shake : _shakes) shake.age += Time::RealDelta();
    // Each shape has faded to zero at its full duration, so removal causes no jump.
    std::erase_if(_shakes, [](const RunningShake& shake) { return shake.age >= shake.impulse.duration; });
}

}  // namespace Engine
