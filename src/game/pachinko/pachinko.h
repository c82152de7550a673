#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "framework/korvane.h"
#include "framework/tools/timer.h"

namespace Engine {
class Collider;
}

namespace Korvane {

class Claw;
class ClawSpawner;
class PachinkoSlot;

namespace Sequencers {
class ClawSequencer;
}

/// A board of pegs, gates and platforms above a row of reward slots. Each of `clawAmount` claws holds a ball; they play
/// the board's claw steps in turn, and every ball that reaches a slot is counted there and returned to the pool.
///
/// A game is `InitSetup`, `InitSlots`, then `StartGame`, and completes once: after `endTimer` once the last claw plays
/// and no ball is left, or after `safeTimer` with no slot entered once no claw is left, whichever is first. Both run
/// on game time. The board plays the steps of whatever claw becomes main, so a claw machine must not be enabled with
/// it.
class Pachinko final : public Component {
public:
    /// What a slot holds: its icon, and what shows it when the slot is pressed. A game's own rewards derive from it.
    struct ObjectWrapper {
        virtual ~ObjectWrapper() = default;

        Sprite Icon;
        Callback Display;
    };
    using Objects = std::vector<std::shared_ptr<ObjectWrapper>>;

    void Describe(Fields& f) override;

    const std::vector<Ref<PachinkoSlot>>& Slots() const { return _slots; }
    Ref<SceneObject> CurrentSetup() const { return _currentSetup; }
    const std::vector<Ref<SceneObject>>& Balls() const { return _pachinkoBalls; }

    /// Puts the layout in place of the last one; none draws one of `randomSetups`.
    void InitSetup(Ref<SceneObject> setup);

    /// Slot i holds `objects[i]`, none for an empty slot. Missing entries leave their slots empty.
    void InitSlots(const Objects& objects);

    /// `onSlotEntered`, which may be empty, hears the index of each slot that a ball enters.
    void StartGame(Callback onComplete, std::function<void(int)> onSlotEntered = {});

    void AddBall(Ref<SceneObject> ball);
    void RemoveBall(Ref<SceneObject> ball);

    /// The ball that a collider belongs to, as gates and slots meet it.
    static SceneObject& BallOf(Collider& collider);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    void OnMainClawChanged(Ref<Claw> claw);
    void OnClawPlayed();
    void OnSlotEntered(PachinkoSlot& slot, SceneObject& ball);
    void OnTimerComplete();
    bool HasClawLeft() const;

    int _clawAmount = 1;
    Ref<Claw> _clawMachinePrefab;
    Ref<ClawSpawner> _machineSpawner;
    Ref<Sequencers::ClawSequencer> _controlSequencer;
    Timer _endTimer;
    Timer _safeTimer;
    std::vector<Ref<PachinkoSlot>> _slots;
    Ref<SceneObject> _ball;
    Vec2 _ballSpawnOffset;
    std::vector<Ref<SceneObject>> _randomSetups;

    std::vector<Ref<SceneObject>> _pachinkoBalls;
    bool _lastClaw = false;
    /// Between `StartGame` and the completion.
    bool _isPlaying = false;
    Callback _onComplete;
    std::function<void(int)> _onSlotEntered;
    Ref<SceneObject> _currentSetup;
};

}  // namespace Korvane
