/*
 * Keeps a strip of scenery endless by copying and destroying pieces. On waking, the controller
 * swaps its listed patterns for live copies, which it then moves each frame; a piece adds its
 * successor to the controller's list and later takes itself off it. Movement, spawning and the
 * timer all advance through Parallax::Move, so a controller speed of 0 freezes the strip.
 */
#include "framework/behaviours/parallax.h"

#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"

namespace Korvane {

namespace {

/// Seconds of movement between two looks at whether a piece has left the screen.
constexpr float CheckInterval = 0.25f;

}  // namespace

void Parallax::Describe(Fields& f) {
    f("renderer", _renderer);
    f("moveSpeed", _moveSpeed);
}

void Parallax::OnEnable() {
    _timer.Duration = CheckInterval;
    _timer.onComplete = [this] { OnTimerComplete(); };
    _timer.Start();
}

void Parallax::Initialize(Ref<ParallaxController> controller) {
    // Spawn copies a pattern that the controller has hidden, so the copy is switched on here.
    Owner().SetActive(true);
    _controller = controller;
    _spawnedNext = false;
    controller->Add(this);
}

void Parallax::Move(float speed) {
    Owner().SetPosition(Owner().Position() + Vec2{speed * _moveSpeed * Time::Delta(), 0});
    if (Owner().Position().x <= 0 && !_spawnedNext) Spawn();
    _timer.Update(Time::Delta());
}

void Parallax::Spawn() {
    _spawnedNext = true;
    // Pivots are in the middle, so a full width separates neighbours: a piece 20 wide at x = -0.5
    // puts the next one at 19.5.
    const Ref<Parallax> next = Instantiate(_prefab, Owner().Parent(), {Owner().Position() + HalfWidth() * 2, 0});
    next->SetPrefab(_prefab);
    next->Initialize(_controller);
}

void Parallax::OnTimerComplete() {
    if (CheckOutOfScreen()) {
        _controller->Remove(this);
        Owner().Destroy();
    }
    _timer.Start();
}

// Tests the right edge, so a piece stays until its whole width is past the left side.
bool Parallax::CheckOutOfScreen() const { return Camera::MainView().Point(Owner().Position() + HalfWidth()).x < 0; }

Vec2 Parallax::HalfWidth() const { return {_renderer->Bounds().Width() / 2, 0}; }

void ParallaxController::Describe(Fields& f) {
    f("parallaxs", _parallaxs);
    f("move", _move);
}

void ParallaxController::Remove(Ref<Parallax> piece) { RemoveFirst(_parallaxs, piece); }

void ParallaxController::OnWake() {
    // Taking the list out first leaves it empty for the live copies, which Initialize adds while
    // this loop runs.
    for (const Ref<Parallax>& pattern : std::exchange(_parallaxs, {})) {
        SceneObject& object = pattern->Owner();
        const Ref<Parallax> piece = Instantiate(pattern, object.Parent(), {object.Position(), object.Rotation()});
        object.SetActive(false);
        piece->SetPrefab(pattern);
        piece->Initialize(this);
    }
}

void ParallaxController::OnUpdate() {
    if (_move == 0) return;
    // A piece spawned on the way is placed behind one that has moved already, and must not move again.
    for (const Ref<Parallax>& piece : std::vector(_parallaxs)) piece->Move(_move);
}

}  // namespace Korvane
