#pragma once

#include "engine/scene/component.h"
#include "framework/korvane.h"

namespace Korvane {

class HeroSO;

/// On the shop card of a hero: shows `forSale` while the hero is locked, and `owned` from then on.
class HeroForSale final : public Component {
public:
    void Describe(Fields& f) override;

private:
    void OnWake() override;
    void Refresh();

    Ref<HeroSO> _hero;
    Ref<SceneObject> _forSale;
    Ref<SceneObject> _owned;
};

}  // namespace Korvane
