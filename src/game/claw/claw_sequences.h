#pragma once

#include "engine/localization/localization.h"
#include "game/claw/claw_sequencer.h"
#include "game/run/player_input.h"

namespace Korvane {
class CTAView;
class PlaySound;
}  // namespace Korvane

namespace Korvane::Sequencers {

/// Drives the claw to `point` at `speedMultiplier` times its speed. The limits that it sets for the way stay set.
class MoveToPoint final : public ClawSequence {
public:
    void Describe(Fields& f) override;
    Routine Apply(Ref<Claw> claw) override;

private:
    float _speedMultiplier = 1;
    Ref<SceneObject> _point;
};

/// Lets the player drag the claw sideways, within `controlLimits` ([left, right]) of `center`, until they let go. The
/// call-to-action hint says `hint` meanwhile, or its usual text without one.
class HorizontalControll final : public ClawSequence {
public:
    void Describe(Fields& f) override;
    Routine Apply(Ref<Claw> claw) override;
    void Cancel() override;

    bool IsSteering() const { return _clawMachine && !_released; }

private:
    void OnInputChanged(PlayerInput::State state, Vec2 movement);

    Ref<PlayerInput> _input;
    Vec2 _controlLimits;
    Ref<SceneObject> _center;
    TextKey _hint;

    bool _released = false;
    Ref<Claw> _clawMachine;
    Ref<CTAView> _cta;
};

/// Lowers the claw until its trigger touches something, or its motor is at `limit` above `center`.
class MoveDown final : public ClawSequence {
public:
    void Describe(Fields& f) override;
    Routine Apply(Ref<Claw> claw) override;

private:
    void Stop() { _stop = true; }

    Ref<SceneObject> _center;
    float _limit = 0;
    bool _stop = false;
};

/// Raises the claw to its upper limit.
class MoveUp final : public ClawSequence {
public:
    Routine Apply(Ref<Claw> claw) override;
};

/// Stiffens the claw's `Rope`, if it has one.
class StiffenRope final : public ClawSequence {
public:
    Routine Apply(Ref<Claw> claw) override;
};

/// Loosens the claw's `Rope`, if it has one.
class LoosenUpRope final : public ClawSequence {
public:
    Routine Apply(Ref<Claw> claw) override;
};

/// Lets `timer` seconds pass.
class Wait : public ClawSequence {
public:
    void Describe(Fields& f) override;
    Routine Apply(Ref<Claw> claw) override;

private:
    float _timer = 0;
};

/// Closes the fingers, and gives them `timer` seconds for it.
class Close final : public Wait {
public:
    Routine Apply(Ref<Claw> claw) override;
};

/// Opens the fingers, and gives them `timer` seconds for it.
class Open final : public Wait {
public:
    Routine Apply(Ref<Claw> claw) override;
};

/// Makes the claw intangible, so that whatever still clings to it falls.
class DeactivateColliders final : public ClawSequence {
public:
    Routine Apply(Ref<Claw> claw) override;
};

/// Plays `sound` once.
class PlayClawSound final : public ClawSequence {
public:
    void Describe(Fields& f) override;
    Routine Apply(Ref<Claw> claw) override;

private:
    Ref<PlaySound> _sound;
};

/// Switches `obj` on or off, as `active` says.
class SetActive final : public ClawSequence {
public:
    void Describe(Fields& f) override;
    Routine Apply(Ref<Claw> claw) override;

private:
    Ref<SceneObject> _obj;
    bool _active = false;
};

}  // namespace Korvane::Sequencers
