#pragma once

#include <vector>

#include "game/perks/views/selectable_perk_view.h"

namespace Korvane {

/// Lists the run's perks; a tap on one opens its card. With `updateLive` it follows each perk that is added.
class PlayerPerksView final : public View, public IPerkSelector {
public:
    void Describe(Fields& f) override;

    void Select(SelectablePerkView& view) override;

private:
    void OnStart() override;
    void OnEnable() override { Rebuild(); }
    void Rebuild();

    bool _updateLive = false;
    Ref<SelectablePerkView> _perkViewPrefab;
    Ref<SceneObject> _container;
    std::vector<Ref<SelectablePerkView>> _views;
};

}  // namespace Korvane
