/*
 * Turns pointer events into drags, reported through one event that all listeners share. A press
 * first looks for an item under the finger, and only if none takes the tap does a drag begin;
 * updates then report its offset until the release ends it. The event and both switches live in
 * per-game storage, so the static accessors work without an instance.
 */
#include "game/run/player_input.h"

#include "engine/core/per_game.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "framework/tools/singleton.h"
#include "game/claw/mox_item.h"
#include "game/run/view_manager.h"

namespace Korvane {
namespace {

struct SharedInput {
    bool cancelClick = false;
    bool controllable = true;
    Event<PlayerInput::State, Vec2> onInputChanged;
};

}  // namespace

Event<PlayerInput::State, Vec2>& PlayerInput::onInputChanged() { return PerGame<SharedInput>().onInputChanged; }

bool PlayerInput::Controllable() { return PerGame<SharedInput>().controllable; }
void PlayerInput::SetControllable(bool value) { PerGame<SharedInput>().controllable = value; }

bool PlayerInput::CancelClick() { return PerGame<SharedInput>().cancelClick; }
void PlayerInput::SetCancelClick(bool value) { PerGame<SharedInput>().cancelClick = value; }

void PlayerInput::OnPointerDown(const PointerEvent& pointer) {
    if (!Controllable()) return;
    for (const Ref<Collider>& hit : Physics::OverlapPoint(Camera::MainView().Inverse().Point(pointer.position))) {
        // The first item found takes the press, and no drag begins. A collider without a body is
        // passed over.
        if (OnClickEntity(hit->Owner().GetInParents<Body>())) return;
    }
    _isActive = true;
    _current = _lastPosition = pointer.position;
    onInputChanged().Raise(State::Began, {});
}

void PlayerInput::OnUpdate() {
    if (!_isActive || !Controllable()) return;
    _current = Input::PointerPosition();
    // `_lastPosition` moves only in the fixed step, so offsets grow between steps: from 100,
    // frames at 104 and 109 report 4 and 9, not 4 and 5.
    onInputChanged().Raise(State::Executing, _current - _lastPosition);
}

void PlayerInput::OnPointerUp(const PointerEvent&) {
    if (!_isActive || !Controllable()) return;
    _isActive = false;
    onInputChanged().Raise(State::Ended, {});
}

bool PlayerInput::OnClickEntity(Ref<Body> body) {
    if (!body || CancelClick()) return false;
    const Ref<MoxItem> item = body->Owner().Get<MoxItem>();
    if (item) Singleton::Get<ViewManager>()->OpenItemInfos(item);
    return item != nullptr;
}

}  // namespace Korvane
