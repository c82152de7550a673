#pragma once

#include <string>

#include "engine/core/enum_names.h"
#include "engine/scene/component.h"
#include "framework/korvane.h"

namespace Engine {
class Animator;
}

namespace Korvane {

/// Sets the parameter `animationName` of `animator`: a trigger or, by `type`, the value of `bool`, `float` or `int`.
class PlayAnimation : public Component {
public:
    enum class Type { Trigger, Boolean, Float, Int };

    void Describe(Fields& f) override;

    void Play();

private:
    Ref<Animator> _animator;
    std::string _animationName;
    Type _type = Type::Trigger;
    float _float = 0;
    bool _bool = false;
    int _int = 0;
};
ENUM_NAMES(PlayAnimation::Type, Trigger, Boolean, Float, Int);

/// A `PlayAnimation` that plays whenever it is enabled.
class PlayAnimationOnEnable final : public PlayAnimation {
    void OnEnable() override { Play(); }
};

}  // namespace Korvane
