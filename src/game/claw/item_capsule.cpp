/*
 * Shows or hides an item's capsule and spins its art, on the spot or on the way to a point.
 * `_rollTween` holds only the spin, so `StopRoll` does not halt a move under way.
 */
#include "game/claw/item_capsule.h"

#include "engine/data/fields.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tweens/tweens.h"

namespace Korvane {

namespace {

// A full turn takes 0.4 seconds.
constexpr float QuarterTurnSeconds = 0.1f;

}  // namespace

void ItemCapsule::Describe(Fields& f) {
    f("root", _root);
    f("capsuleArtRoot", _capsuleArtRoot);
    f("capsuleRenderer", _capsuleRenderer);
}

void ItemCapsule::Set(bool value) {
    _isInCapsule = value;
    _root->SetActive(value);
}

void ItemCapsule::SetCapsuleColor(Color color) { _capsuleRenderer->color = color; }

void ItemCapsule::Roll() {
    StopRoll();
    _rollTween = Tweens::Spin(*_capsuleArtRoot, 90, QuarterTurnSeconds);
}

void ItemCapsule::RollTo(Vec2 position, float time, Callback onArrived) {
    Tweens::Move(Owner(), position, time)
        .SetEase(Ease::Linear)
        .OnStart([this] { Roll(); })
        .OnComplete([this, onArrived = std::move(onArrived)] {
            // Stopped before the callback, so that a roll started there goes on.
            StopRoll();
            Call(onArrived);
        });
}

}  // namespace Korvane
