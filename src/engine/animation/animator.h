#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/core/collections.h"
#include "engine/scene/component.h"

namespace Engine {

/// Plays keyframed states on its object and those below it, and moves between them as its parameters change.
///
///     Animator:
///       states:                       # it starts in the first
///         Idle:
///           loop: true
///           tracks: {body: {scaleY: [[0, 1], [0.6, 1.05], [1.2, 1]]}}
///         Attack:
///           next: Idle                # where it goes when it ends; without one it holds its last pose
///           tracks:
///             .: {x: [[0, 0], [0.1, 0.8, OutQuad], [0.4, 0]]}
///             arm?: {rotation: [[0, 0], [0.1, -70], [0.4, 0]]}
///       transitions:                  # the first that fits is taken
///         - {to: Attack, when: Attack}
///         - {from: Walk, to: Idle, when: not Moving}
///
/// A track names an object anywhere below, or "." for its own; a final "?" allows it to be absent. `x`, `y` and
/// `rotation` add to the object's rest pose; `scale`, `scaleX`, `scaleY` and `alpha` multiply it; `active` is 0 or 1.
/// Keys ease `InOutSine` unless they say otherwise. `when` is "Name", "not Name", or "Name > 1" with `>`, `<` or `=`.
class Animator final : public Component {
public:
    void Describe(Fields& f) override;
    void OnLoaded(Fields& f) override;

    /// A trigger holds until a transition uses it.
    void SetTrigger(const std::string& name) { _parameters[name] = {1, true}; }
    void SetBool(const std::string& name, bool value) { SetFloat(name, value ? 1 : 0); }
    void SetInteger(const std::string& name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetFloat(const std::string& name, float value) { _parameters[name] = {value, false}; }

    /// Returns to the rest pose and the first state, and forgets every parameter. Disabling it does the same.
    void Rebind();

    const std::string& CurrentState() const;

private:
    enum Channel { X, Y, Rotation, ScaleX, ScaleY, Alpha, Active, ChannelCount };
    using Pose = std::array<float, ChannelCount>;

    struct Track {
        void Describe(Fields& f);

        std::array<Curve, ChannelCount> curves;
        int target = 0;
    };

    struct State {
        void Describe(Fields& f);

        OrderedMap<std::string, Track> tracks;
        float length = 0;
        bool loop = false;
        std::string next;
    };

    struct Transition {
        void Describe(Fields& f);

        std::vector<std::string> from;
        std::string to;
        std::string parameter;
        char comparison = '>';
        float threshold = 0;
    };

    struct Parameter {
        float value = 0;
        bool isTrigger = false;
    };

    /// An animated object. Only the channels that some state drives are ever written.
    struct Target {
        std::string name;
        std::array<bool, ChannelCount> isDriven{};
        Ref<SceneObject> object;
        Pose rest{};
        Pose shown{};
        Pose blendFrom{};
    };

    void OnDisable() override { Rebind(); }
    void OnLateUpdate() override;

    Ref<SceneObject> FindTarget(std::string_view name) const;
    void Bind();
    void TakeTransition();
    void Enter(const std::string& state);
    Pose Sample(int target) const;
    static void Show(Target& target, const Pose& pose);

    OrderedMap<std::string, State> _states;
    std::vector<Transition> _transitions;
    float _speed = 1;
    float _blendTime = 0.08f;
    bool _realTime = false;

    std::vector<Target> _targets;
    OrderedMap<std::string, Parameter> _parameters;
    int _state = 0;
    float _time = 0;
    float _blend = 1;
    bool _isBound = false;
};

}  // namespace Engine
