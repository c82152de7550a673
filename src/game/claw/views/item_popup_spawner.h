#pragma once

#include "engine/scene/component.h"
#include "framework/korvane.h"

namespace Korvane {

class ItemPopupView;
class MoxItem;

/// Shows the item that the hero plays: a `popup` at `popupSpawnpoint`, for `lifeTime` seconds.
class ItemPopupSpawner final : public Component {
public:
    void Describe(Fields& f) override;

    void Set(Ref<MoxItem> item);

private:
    Ref<ItemPopupView> _popup;
    Ref<SceneObject> _popupSpawnpoint;
    float _lifeTime = 1;
};

}  // namespace Korvane
