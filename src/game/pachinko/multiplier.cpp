/*
 * Multiplies falling balls at gates and deals the gates their values. A gate remembers the balls
 * it has seen or made and reports new ones through onNewBall, which the pachinko variant ties to
 * its board. The spreading component draws a set of values that fits its number of gates and sets
 * them in random order.
 */
#include "game/pachinko/multiplier.h"

#include "engine/core/random.h"
#include "engine/data/fields.h"
#include "engine/physics/collider.h"
#include "engine/ui/label.h"
#include "framework/sound/play_sound.h"
#include "game/pachinko/pachinko.h"

namespace Korvane {

void Multiplier::Describe(Fields& f) {
    f("ball", _ball, Template);
    f("multiplier", _multiplier, NonNegative);
    f("text", _text, Optional);
    f("sfx", _sfx);
}

void Multiplier::Set(int multiplier) {
    _multiplier = multiplier;
    if (_text) _text->SetText("x" + std::to_string(multiplier));
}

void Multiplier::OnTriggerEnter(Collider& other) {
    SceneObject& object = Pachinko::BallOf(other);
    // A ball below the gate's own height is turned away without being remembered, so it still
    // counts if it later falls in from above.
    if (HasHandled(object) || object.Position().y < Owner().Position().y) return;
    _objects.emplace_back(&object);
    _sfx->PlayEffect();
    // The first ball stays, so a value of 3 turns one ball into four, and 0 adds none. New balls
    // are remembered at once, or they would multiply again in the same trigger.
    for (int i = 0; i < _multiplier; ++i) {
        const Ref<SceneObject> ball = Pool::Spawn(_ball, object.Parent().Get(), {object.Position(), 0});
        _objects.emplace_back(ball);
        if (onNewBall) onNewBall(ball);
    }
}

bool Multiplier::HasHandled(const SceneObject& object) {
    // Drops references whose ball has gone, so the list doesn't grow and a reused ball isn't taken
    // for a handled one.
    std::erase_if(_objects, [](const LifeRef<SceneObject>& handled) { return !handled; });
    return std::any_of(_objects.begin(), _objects.end(),
                       [&](const LifeRef<SceneObject>& handled) { return handled.Get() == &object; });
}

void PachinkoMultiplier::OnEnable() {
    const Ref<Pachinko> board = Owner().GetInParents<Pachinko>();
    // Cleared first, so a gate enabled without a board above it doesn't go on reporting to an
    // earlier one.
    onNewBall = nullptr;
    if (board) onNewBall = [board](Ref<SceneObject> ball) { board->AddBall(ball); };
}

void MultiplierSetupSO::Setup_s::Describe(Fields& f) { f("Multipliers", Multipliers, NotEmpty); }

void MultiplierSetupSO::Describe(Fields& f) { f("setups", _setups, NotEmpty); }

std::vector<int> MultiplierSetupSO::GetSetupFor(int count) const {
    std::vector<const Setup_s*> fitting;
    for (const Setup_s& setup : _setups) {
        if (Count(setup.Multipliers) == count) fitting.push_back(&setup);
    }
    if (fitting.empty()) return {};
    Random::Shuffle(fitting);
    return fitting.front()->Multipliers;
}

void MultiplierSpreading::Describe(Fields& f) {
    f("setups", _setups);
    f("multipliers", _multipliers, NotEmpty);
}

void MultiplierSpreading::OnEnable() {
    std::vector<int> values = _setups->GetSetupFor(Count(_multipliers));
    if (values.empty()) return;
    Random::Shuffle(values);
    // The set has exactly as many values as there are gates, which keeps the index in range. The
    // shuffle works on a copy, so the asset keeps its order.
    for (int i = 0; i < Count(_multipliers); ++i) _multipliers[i]->Set(values[i]);
}

}  // namespace Korvane
