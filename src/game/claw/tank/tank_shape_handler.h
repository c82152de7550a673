#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "framework/korvane.h"

namespace Korvane {

/// The templates of the tank shapes of one difficulty.
class TankShapeSO final : public Asset {
public:
    void Describe(Fields& f) override;

    std::vector<Ref<SceneObject>> Shapes;
};

/// Furnishes the tank as the current fight room asks, anew each time it is enabled. The shape is its child.
class TankShapeHandler final : public Component {
public:
    void Describe(Fields& f) override;

private:
    void OnEnable() override;

    /// None outside a fight room, and for a bare tank.
    Ref<SceneObject> ChooseShape() const;

    Ref<TankShapeSO> _easy;
    Ref<TankShapeSO> _medium;
    Ref<TankShapeSO> _hard;
    Ref<TankShapeSO> _still;

    Ref<SceneObject> _tank;
};

}  // namespace Korvane
