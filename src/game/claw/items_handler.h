#pragma once

#include "engine/scene/component.h"
#include "framework/korvane.h"

namespace Korvane {

class MoxItem;
class Pipe;

/// A machine's pipe, and the box of `boundSize` around `center` in which its items appear.
/// Enabling it makes it the one that the `ItemManager` uses.
class ItemsHandler final : public Component {
public:
    void Describe(Fields& f) override;

    SceneObject& Center() const { return *_center; }

    /// Takes an instance from the pool, at a free spot if one turns up, and turned any way.
    Ref<MoxItem> Spawn(Ref<MoxItem> prefab) const;
    Vec2 GetRandomPositionWithinBounds() const;
    static bool IsPositionOccupied(Vec2 point, const MoxItem& prefab);

    void LockPipe();
    void UnlockPipe();
    void ClearPipe();

private:
    void OnEnable() override;

    Ref<SceneObject> _center;
    Vec2 _boundSize;
    Ref<Pipe> _pipe;
};

}  // namespace Korvane
