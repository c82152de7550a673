/*
 * Maps the fraction of time passed to progress, building the `Out` and `InOut` forms from a few
 * `In` curves.
 */
#include "engine/tweens/ease.h"

#include "engine/core/math.h"

namespace Engine {

namespace {

float Sine(float t) { return 1 - std::cos(t * Pi / 2); }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }

float Back(float t) {
    // Dips by a tenth of the distance.
    constexpr float Dip = 1.7f;
    return t * t * ((Dip + 1) * t - Dip);
}

// Runs the curve backwards and upside down, so a slow start becomes a slow end.
float Out(float (*in)(float), float t) { return 1 - in(1 - t); }
float InOut(float (*in)(float), float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

/// A fall and three rebounds, each half as long as the last.
float Bounce(float t) {
    // The fall takes 1 and the rebounds 1, 0.5 and 0.25, which add up to 2.75.
    float x = t * 2.75f;
    if (x < 1) return x * x;
    x -= 1;
    float half = 0.5f;
    // The bound on `half` stops at the third rebound, even if rounding leaves `x` slightly past
    // it.
    for (; x > 2 * half && half > 0.125f; half /= 2) x -= 2 * half;
    return 1 - half * half + (x - half) * (x - half);
}

}  // namespace

float Eased(Ease ease, float t) {
    // Rounding in the curves cannot disturb the two ends, and `Step` gets its final 1 here.
    if (t <= 0 || t >= 1) return Clamp01(t);
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return Sine(t);
    case Ease::OutSine: return Out(Sine, t);
    case Ease::InOutSine: return InOut(Sine, t);
    case Ease::InQuad: return Quad(t);
    case Ease::OutQuad: return Out(Quad, t);
    case Ease::InOutQuad: return InOut(Quad, t);
    case Ease::InCubic: return Cubic(t);
    case Ease::OutCubic: return Out(Cubic, t);
    case Ease::InOutCubic: return InOut(Cubic, t);
    case Ease::InBack: return Back(t);
    case Ease::OutBack: return Out(Back, t);
    case Ease::OutBounce: return Bounce(t);
    case Ease::Step: return 0;
    }
    return t;
}

}  // namespace Engine
