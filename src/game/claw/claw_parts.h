#pragma once

#include <vector>

#include "engine/physics/contact_listener.h"
#include "engine/scene/component.h"
#include "framework/korvane.h"

namespace Engine {
class Body;
class DistanceJoint;
class RelativeJoint;
class SpringJoint;
}  // namespace Engine

namespace Korvane {

class Claw;

/// The two fingers of a claw. They are open at their joints' angle 0, and hold by torque alone.
class Claws final : public Component {
public:
    void Describe(Fields& f) override;

    void Close();
    void Open();

private:
    struct Claw {
        void Describe(Fields& f);
        void Turn(float torque, float degrees) const;

        Ref<RelativeJoint> Joint;
        float OpenForce = 0;
        float CloseForce = 0;
        float TargetCloseAngle = 0;
    };

    Claw _rightClaw;
    Claw _leftClaw;
};

/// The links from which a claw hangs. Stiff, they keep it from swinging; loose, they let it settle on the heap.
/// It sits on the claw's own object.
class Rope final : public Component {
public:
    void Describe(Fields& f) override;

    void Stiffen() { Set(_dragStiffness, _angularDragStiffness, true); }
    void LoosenUp() { Set(0, 0.05f, false); }

private:
    void Set(float drag, float angularDrag, bool isStabilized);

    float _dragStiffness = 0;
    float _angularDragStiffness = 0;
    Ref<DistanceJoint> _distanceStabilizer;
    Ref<SpringJoint> _stiffnessStabilizer;
    std::vector<Ref<Body>> _dragChange;
    std::vector<Ref<Body>> _angularDragChange;
};

/// Tells its claw of everything that enters the trigger beside it.
class ClawTrigger final : public Component, public ContactListener {
public:
    void Describe(Fields& f) override;

private:
    void OnTriggerEnter(Collider& other) override;

    Ref<Claw> _clawMachine;
};

}  // namespace Korvane
