/*
 * Drives the physical parts of the rig. The fingers get a torque and a target angle and the call
 * returns at once, so the physics does the moving afterwards. The rope sets the drag of its bodies
 * and switches its spring, and the trigger passes contacts on as the claw's event.
 */
#include "game/claw/claw_parts.h"

#include "engine/data/fields.h"
#include "engine/physics/body.h"
#include "engine/physics/joints.h"
#include "game/claw/claw.h"

namespace Korvane {

void Claws::Describe(Fields& f) {
    f("rightClaw", _rightClaw, Required);
    f("leftClaw", _leftClaw, Required);
}

void Claws::Close() {
    // Something held between the fingers stops them short of the target angle, and the joints go
    // on pressing with up to `CloseForce`.
    for (const Claw* finger : {&_rightClaw, &_leftClaw}) finger->Turn(finger->CloseForce, finger->TargetCloseAngle);
}

void Claws::Open() {
    for (const Claw* finger : {&_rightClaw, &_leftClaw}) finger->Turn(finger->OpenForce, 0);
}

// Inside `Claws`, the name `Claw` means one finger and not the claw component.
void Claws::Claw::Describe(Fields& f) {
    f("Joint", Joint);
    f("OpenForce", OpenForce, Positive);
    f("CloseForce", CloseForce, Positive);
    f("TargetCloseAngle", TargetCloseAngle, Between(-180, 180));
}

void Claws::Claw::Turn(float torque, float degrees) const {
    Joint->SetMaxTorque(torque);
    Joint->SetAngularOffset(degrees);
}

void Rope::Describe(Fields& f) {
    f("dragStiffness", _dragStiffness, NonNegative);
    f("angularDragStiffness", _angularDragStiffness, NonNegative);
    f("distanceStabilizer", _distanceStabilizer, Optional);
    f("stiffnessStabilizer", _stiffnessStabilizer);
    f("dragChange", _dragChange);
    f("angularDragChange", _angularDragChange);
}

void Rope::Set(float drag, float angularDrag, bool isStabilized) {
    // Values are overwritten rather than added, so repeated calls do not build up. A body that
    // needs both kinds of drag must be in both lists.
    for (Body* body : _dragChange) body->SetDrag(drag);
    for (Body* body : _angularDragChange) body->SetAngularDrag(angularDrag);
    _stiffnessStabilizer->SetEnabled(isStabilized);
}

void ClawTrigger::Describe(Fields& f) { f("clawMachine", _clawMachine); }

void ClawTrigger::OnTriggerEnter(Collider&) { _clawMachine->onTriggerEnter.Raise(); }

}  // namespace Korvane
