/*
 * Implements the steps of a claw's turn as routines. A moving step sets limits and a force, waits
 * frame by frame while the claw's fixed update does the moving, and then stops the claw. The
 * others act at once and wait for a frame or a timer. Limits, rope stiffness and disabled
 * colliders outlast the step that set them, so the order of steps matters.
 */
#include "game/claw/claw_sequences.h"

#include "engine/data/fields.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "framework/sound/play_sound.h"
#include "framework/tools/singleton.h"
#include "game/claw/claw.h"
#include "game/claw/claw_parts.h"
#include "game/hud/cta_view.h"

namespace Korvane::Sequencers {

namespace {

// Squared, so the claw has arrived within about 0.32 units.
constexpr float ArrivalSquaredDistance = 0.1f;
constexpr float HintDelay = 3;

// Limits are (least, most), so a way from 3 to -1 must give (-1, 3).
Vec2 Span(float a, float b) { return {std::min(a, b), std::max(a, b)}; }

}  // namespace

void MoveToPoint::Describe(Fields& f) {
    f("speedMultiplier", _speedMultiplier, Positive);
    f("point", _point);
}

Routine MoveToPoint::Apply(Ref<Claw> claw) {
    const auto wayLeft = [&] { return _point->Position() - claw->Motor().Position(); };
    const Vec2 from = claw->Motor().Position();
    const Vec2 to = _point->Position();
    // Where the two axis speeds differ, the claw does not head straight for the point. The limits
    // hold the axis that arrives first while the other goes on.
    claw->SetHorizontalLimits(Span(from.x, to.x));
    claw->SetVerticalLimit(Span(from.y, to.y));
    claw->SetMoveForce(wayLeft().Normalized() * _speedMultiplier);

    // Judged by the frame before, which brings the motor a step nearer before it snaps.
    for (Vec2 left = wayLeft(); left.SquaredLength() > ArrivalSquaredDistance;) {
        left = wayLeft();
        co_await EndOfFrame();
    }
    claw->Motor().Owner().SetPosition(_point->Position());
    claw->Stop();
}

void HorizontalControll::Describe(Fields& f) {
    f("input", _input, Optional);
    f("controlLimits", _controlLimits, Required);
    f("center", _center);
    f("hint", _hint);
}

Routine HorizontalControll::Apply(Ref<Claw> claw) {
    _cta = Singleton::Get<CTAView>();
    if (_cta) {
        _cta->SetLock(false);
        _cta->SetHint(_hint);
        _cta->Show(HintDelay);
    }
    _clawMachine = claw;
    const float center = _center->Position().x;
    // With the center at 2 and limits of (-3, 3), the motor may go from -1 to 5.
    claw->SetHorizontalLimits({center + _controlLimits.x, center + _controlLimits.y});
    PlayerInput::onInputChanged().Add(this, &HorizontalControll::OnInputChanged);
    // The step object is reused, and a release left over from the last run would end this one at
    // once.
    _released = false;

    // A claw let go of in the middle of a flick still goes where the finger left it.
    while (!_released || (claw && claw->IsCatchingUp())) co_await NextFrame();
    // The claw may have been destroyed during the wait, which then lasts until the player lets go.
    if (claw) claw->Stop();
    Cancel();
}

// Serves both as the normal end and as the sequencer's stop, so it must also work when the step
// has not run. Clearing `_clawMachine` is what makes `IsSteering` false.
void HorizontalControll::Cancel() {
    if (_cta) {
        _cta->Hide();
        _cta->SetLock(true);
    }
    PlayerInput::onInputChanged().Remove(this, &HorizontalControll::OnInputChanged);
    _clawMachine = nullptr;
}

void HorizontalControll::OnInputChanged(PlayerInput::State state, Vec2 movement) {
    if (_cta) _cta->Hide();
    if (state == PlayerInput::State::Executing) {
        _clawMachine->Steer({movement.x, 0});
    } else if (state == PlayerInput::State::Ended) {
        _released = true;
        // A zero `Steer` keeps the distance still owed, which `Stop` would forget.
        _clawMachine->Steer({});
    }
}

void MoveDown::Describe(Fields& f) {
    f("center", _center);
    f("limit", _limit);
}

Routine MoveDown::Apply(Ref<Claw> claw) {
    claw->onTriggerEnter.Add(this, &MoveDown::Stop);
    // A touch from an earlier run must not end this one.
    _stop = false;
    claw->SetLowerVerticalLimit(_center->Position().y + _limit);
    claw->SetMoveForce({0, -1});
    while (!claw->IsOnLowerVerticalLimit() && !_stop) co_await EndOfFrame();
    claw->onTriggerEnter.Remove(this, &MoveDown::Stop);
    claw->Stop();
}

// The ceiling is the height at which the claw was enabled or, after a `MoveToPoint`, the higher
// end of that way.
Routine MoveUp::Apply(Ref<Claw> claw) {
    claw->SetMoveForce({0, 1});
    while (!claw->IsOnUpperVerticalLimit()) co_await EndOfFrame();
    claw->Stop();
}

Routine StiffenRope::Apply(Ref<Claw> claw) {
    if (const Ref<Rope> rope = claw->Owner().Get<Rope>()) rope->Stiffen();
    co_await NextFrame();
}

Routine LoosenUpRope::Apply(Ref<Claw> claw) {
    if (const Ref<Rope> rope = claw->Owner().Get<Rope>()) rope->LoosenUp();
    co_await NextFrame();
}

void Wait::Describe(Fields& f) { f("timer", _timer, NonNegative); }

Routine Wait::Apply(Ref<Claw>) { co_await Seconds(_timer); }

Routine Close::Apply(Ref<Claw> claw) {
    // The fingers move during the inherited wait; if `timer` is too short, the next step begins
    // before they have closed.
    claw->Activate();
    co_await Wait::Apply(claw);
}

Routine Open::Apply(Ref<Claw> claw) {
    claw->Deactivate();
    co_await Wait::Apply(claw);
}

Routine DeactivateColliders::Apply(Ref<Claw> claw) {
    // No step here enables the colliders again, so later steps cannot grip or push with this claw.
    for (Collider* collider : claw->Owner().GetAllInChildren<Collider>()) collider->SetEnabled(false);
    co_await NextFrame();
}

void PlayClawSound::Describe(Fields& f) { f("sound", _sound); }

Routine PlayClawSound::Apply(Ref<Claw>) {
    _sound->PlayEffect();
    co_await NextFrame();
}

void SetActive::Describe(Fields& f) {
    f("obj", _obj);
    f("active", _active, Required);
}

// The object stays as it was set, even if the run is stopped later.
Routine SetActive::Apply(Ref<Claw>) {
    _obj->SetActive(_active);
    co_await NextFrame();
}

}  // namespace Korvane::Sequencers
