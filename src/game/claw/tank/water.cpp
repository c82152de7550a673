/*
 * Turns a count of drained steps, `_current`, into a level and tweens the root's height towards
 * it. `_items` tracks what is in the water, so that a new state reaches those items as well as
 * later arrivals.
 */
#include "game/claw/tank/water.h"

#include "engine/data/fields.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tweens/tweens.h"
#include "game/claw/mox_item.h"

namespace Korvane {

namespace {

constexpr float DrainSeconds = 0.5f;

}  // namespace

void Water::State_s::Describe(Fields& f) {
    f("Color", Color);
    f("onItemTouch", onItemTouch);
}

void Water::Describe(Fields& f) {
    f("root", _root);
    f("renderer", _renderer);
    f("turnDuration", _turnDuration, Positive);
    f("defaultState", _defaultState);
}

void Water::SetState(const State_s& state) {
    _state = state;
    _renderer->color = state.Color;
    // Goes through a copy, since a handler may cause items to enter or leave and so change
    // `_items` during the loop.
    for (const Ref<MoxItem>& item : std::vector(_items.Values())) _state.onItemTouch.Raise(item);
}

// With a `turnDuration` of 4, one drained step gives 0.75. The cast matters: in whole numbers, 1 /
// 4 would be 0.
float Water::GetScale() const { return 1 - Clamp01(static_cast<float>(_current) / _turnDuration); }

float Water::FillUp() {
    const float seconds = GetScale();
    _active = true;
    // `MoveLevel` aims at `GetScale()`, so the count has to change before it is called.
    _current = 0;
    _root->SetActive(true);
    MoveLevel(seconds);
    return seconds;
}

void Water::FillDown() {
    ++_current;
    MoveLevel(DrainSeconds).OnComplete([this] {
        if (_current >= _turnDuration) OnDrained();
    });
}

Tween Water::MoveLevel(float seconds) {
    // Ends the tween still running on the root, so that two never drive its scale together.
    Tweens::Kill(*_root);
    return Tweens::Scale(*_root, {_root->LocalScale().x, GetScale()}, seconds).SetEase(Ease::Linear).OnFixedSteps();
}

void Water::OnDrained() {
    SetState(_defaultState);
    _active = false;
    _root->SetActive(false);
}

void Water::OnTriggerEnter(Collider& other) {
    const Ref<MoxItem> item = other.GetOnBody<MoxItem>();
    if (!item) return;
    _items.Add(item);
    _state.onItemTouch.Raise(item);
}

void Water::OnTriggerExit(Collider& other) { _items.Remove(other.GetOnBody<MoxItem>()); }

}  // namespace Korvane
