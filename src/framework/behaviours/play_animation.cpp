/*
 * Writes one animator parameter per call of Play, chosen by the type read from data.
 */
#include "framework/behaviours/play_animation.h"

#include "engine/animation/animator.h"
#include "engine/data/fields.h"

namespace Korvane {

void PlayAnimation::Describe(Fields& f) {
    f("animator", _animator);
    f("animationName", _animationName, NotEmpty);
    f("type", _type);
    // All three values are read whatever the type is, but Play uses at most one: none for a
    // trigger.
    f("float", _float);
    f("bool", _bool);
    f("int", _int);
}

void PlayAnimation::Play() {
    switch (_type) {
    case Type::Trigger: return _animator->SetTrigger(_animationName);
    case Type::Boolean: return _animator->SetBool(_animationName, _bool);
    case Type::Float: return _animator->SetFloat(_animationName, _float);
    case Type::Int: return _animator->SetInteger(_animationName, _int);
    }
}

}  // namespace Korvane
