#pragma once

#include <vector>

#include "engine/core/enum_names.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Engine {

class Painter;

/// How a push moves the camera over time: `{shape: Rumble, duration: 0.4}`.
struct Impulse {
    enum class Shape {
        /// Out and back, once.
        Kick,
        /// To and fro along the push, dying away.
        Wobble,
        /// Quickly and in every direction, dying away.
        Rumble,
    };

    void Describe(Fields& f);

    Shape shape = Shape::Wobble;
    float duration = 0.25f;
};
ENUM_NAMES(Impulse::Shape, Kick, Wobble, Rumble);

/// Frames the world on the canvas: its object's position is the middle of the view.
///
/// Keys: `size` (half the view's height, in metres) and `background`. The newest active camera is the main one; without
/// any, the view is 9 m by 16 m about the origin. Shakes move only the picture, so that aiming stays steady.
class Camera final : public Component {
public:
    static constexpr float DefaultSize = 8;
    static constexpr Color DefaultBackground{0.137f, 0.098f, 0.259f};

    void Describe(Fields& f) override;

    static Ref<Camera> Main();

    /// The main camera's map from the world to canvas pixels; also good when there is no camera.
    static Affine MainView();

    /// Sets the painter's view and background to the main camera's, shakes included.
    static void Aim(Painter& painter);

    /// From the world to canvas pixels.
    Affine View() const;
    Vec2 WorldToCanvas(Vec2 point) const { return View().Point(point); }
    Vec2 CanvasToWorld(Vec2 point) const { return View().Inverse().Point(point); }

    /// As a fraction of the view, from (0, 0) at its bottom left.
    Vec2 WorldToViewport(Vec2 point) const;

    /// Pushes the picture by up to `velocity` metres. Shakes add up, and run on real time.
    void Shake(const Impulse& impulse, Vec2 velocity);

    /// Where the running shakes have the camera, in metres from its position.
    Vec2 ShakeOffset() const;

    float size = DefaultSize;
    Color background = DefaultBackground;

private:
    struct RunningShake {
        Impulse impulse;
        Vec2 velocity;
        float age = 0;
    };

    void OnWake() override;
    void OnDisable() override;
    void OnUpdate() override;

    std::vector<RunningShake> _shakes;
};

}  // namespace Engine
