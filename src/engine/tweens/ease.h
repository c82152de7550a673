#pragma once

#include "engine/core/enum_names.h"

namespace Engine {

/// How a motion spreads over its time.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    OutBounce,
    Step
};
ENUM_NAMES(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InBack,
           OutBack, OutBounce, Step);

/// The progress at the fraction `t` of the time: exactly 0 at the start and exactly 1 at the end.
float Eased(Ease ease, float t);

}  // namespace Engine
