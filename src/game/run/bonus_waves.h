#pragma once

#include "engine/tweens/tween.h"
#include "game/run/wave_behaviour.h"

namespace Engine {
class Animator;
}

namespace Korvane {

class FightManager;
class LevelManager;
class Minigame;

/// A room without a fight. The hero walks into it.
class BonusWave : public WaveBehaviour {
protected:
    static constexpr float WalkSeconds = 1.5f;

    void OnInitialize() override;
    void OnStopped() override;

    Routine Walk();

private:
    Ref<FightManager> _fightManager;
    Ref<LevelManager> _levelManager;
    bool _isWalking = false;
};

/// The room that is over when its `minigame` is.
class GoldWave final : public BonusWave {
public:
    void Describe(Fields& f) override;
    void Begin() override { StartRoutine(Enter()); }

private:
    void OnInitialize() override;
    Routine Enter();

    Ref<Minigame> _minigame;
};

/// The room in which a `chest` rolls up from `chestStartPosition` to its place, and opens on the perk shop.
class PerkWave final : public BonusWave {
public:
    void Describe(Fields& f) override;
    void Begin() override { StartRoutine(Enter()); }

private:
    void OnStopped() override;
    Routine Enter();

    /// Has the trigger "Open".
    Ref<Animator> _chest;
    Vec2 _chestStartPosition;
    Tween _arrival;
};

}  // namespace Korvane
