/*
 * Runs one game of pachinko from the claws to the slots. StartGame spawns the claws with a ball
 * each; whenever a claw becomes main, the sequencer plays its steps and the claw is then
 * despawned. Gates add balls to the shared list and slots take them out, and the state of that
 * list and of the claws starts the two timers. Either timer leads to the same completion, which
 * passes only once per game.
 */
#include "game/pachinko/pachinko.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/pool.h"
#include "framework/tools/singleton.h"
#include "game/claw/claw.h"
#include "game/claw/claw_manager.h"
#include "game/claw/claw_sequencer.h"
#include "game/claw/claw_spawner.h"
#include "game/pachinko/pachinko_slot.h"

namespace Korvane {

void Pachinko::Describe(Fields& f) {
    f("clawAmount", _clawAmount, Positive);
    f("clawMachinePrefab", _clawMachinePrefab, Template);
    f("machineSpawner", _machineSpawner);
    f("controlSequencer", _controlSequencer);
    f("endTimer", _endTimer, Required);
    f("safeTimer", _safeTimer, Required);
    f("Slots", _slots, NotEmpty);
    f("ball", _ball, Template);
    f("ballSpawnOffset", _ballSpawnOffset);
    f("randomSetups", _randomSetups, NotEmpty, Template);
}

void Pachinko::InitSetup(Ref<SceneObject> setup) {
    if (!setup) setup = _randomSetups.at(Random::Range(0, Count(_randomSetups)));
    if (_currentSetup) _currentSetup->Destroy();
    _currentSetup = Instantiate(setup, &Owner());
}

void Pachinko::InitSlots(const Objects& objects) {
    for (int i = 0; i < Count(_slots); ++i) {
        _slots[i]->Index = i;
        // Two objects on a board of four slots fill slots 0 and 1 and leave 2 and 3 empty.
        _slots[i]->Initialize(i < Count(objects) ? objects[i] : nullptr,
                              [this](PachinkoSlot& slot, SceneObject& ball) { OnSlotEntered(slot, ball); });
    }
}

void Pachinko::StartGame(Callback onComplete, std::function<void(int)> onSlotEntered) {
    _onComplete = std::move(onComplete);
    _onSlotEntered = std::move(onSlotEntered);
    _isPlaying = true;
    for (int i = 0; i < Count(_slots); ++i) _slots[i]->Index = i;
    for (int i = 0; i < _clawAmount; ++i) {
        const Ref<Claw> claw = _machineSpawner->Spawn(_clawMachinePrefab);
        claw->Activate();
        AddBall(Pool::Spawn(_ball, &Owner(), {claw->Owner().Position() + _ballSpawnOffset, 0}));
    }
}

void Pachinko::AddBall(Ref<SceneObject> ball) { _pachinkoBalls.push_back(ball); }

void Pachinko::RemoveBall(Ref<SceneObject> ball) {
    std::erase(_pachinkoBalls, ball);
    Pool::Despawn(*ball);
    // Balls that wait in their claws are listed from StartGame on, so three claws begin with three
    // entries. The list can therefore run empty only when those have been dropped and removed too.
    if (_lastClaw && _pachinkoBalls.empty()) _endTimer.Start();
}

// A ball's collider may sit on a child object, so the owner of the attached body comes first; the
// collider's own object serves when there is no body.
SceneObject& Pachinko::BallOf(Collider& collider) {
    const Ref<Body> body = collider.AttachedBody();
    return body ? body->Owner() : collider.Owner();
}

void Pachinko::OnEnable() {
    _endTimer.onComplete = [this] { OnTimerComplete(); };
    _safeTimer.onComplete = [this] { OnTimerComplete(); };
    _endTimer.Cancel();
    _safeTimer.Cancel();
    Singleton::Get<ClawManager>()->onMainClawChanged.Add(this, &Pachinko::OnMainClawChanged);
}

void Pachinko::OnDisable() {
    // Doesn't go through RemoveBall, which would erase from the list during this loop and could
    // start the end timer.
    for (const Ref<SceneObject>& ball : _pachinkoBalls) Pool::Despawn(*ball);
    _pachinkoBalls.clear();
    _controlSequencer->Stop();
    _machineSpawner->Reset();
    // A game cut short this way never runs its completion callback.
    _isPlaying = false;
    if (const Ref<ClawManager> claws = Singleton::Get<ClawManager>()) claws->onMainClawChanged.RemoveAll(this);
}

void Pachinko::OnUpdate() {
    _endTimer.Update(Time::Delta());
    _safeTimer.Update(Time::Delta());
}

void Pachinko::OnMainClawChanged(Ref<Claw> claw) {
    // A claw is about to play, so a wait begun in the meantime must not end the game under the
    // player.
    _safeTimer.Cancel();
    _lastClaw = Singleton::Get<ClawManager>()->ClawAmount() < 2;
    _controlSequencer->Play(claw, [this] { OnClawPlayed(); });
}

void Pachinko::OnClawPlayed() {
    // The played claw is handed back before the check for remaining ones.
    _machineSpawner->Despawn(Singleton::Get<ClawManager>()->CurrentClaw());
    if (!HasClawLeft()) _safeTimer.Start();
}

void Pachinko::OnSlotEntered(PachinkoSlot& slot, SceneObject& ball) {
    // The ball has left the board's list by the time the callback hears of the slot.
    RemoveBall(&ball);
    // While a claw is still to play, the game waits for it however long the player takes.
    if (!HasClawLeft()) _safeTimer.Start();
    if (_onSlotEntered) _onSlotEntered(slot.Index);
}

void Pachinko::OnTimerComplete() {
    _endTimer.Cancel();
    _safeTimer.Cancel();
    // The flag falls before the callback runs, so the callback may start another game, and a timer
    // that ends outside a game does nothing.
    if (!std::exchange(_isPlaying, false)) return;
    Call(_onComplete);
}

bool Pachinko::HasClawLeft() const { return Singleton::Get<ClawManager>()->HasClawLeft(); }

}  // namespace Korvane
