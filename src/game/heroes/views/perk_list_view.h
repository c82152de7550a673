#pragma once

#include <vector>

#include "framework/views/view.h"
#include "game/perks/views/selectable_perk_view.h"

namespace Engine {
class Button;
class ScrollView;
}  // namespace Engine

namespace Korvane {

class HeroSO;

/// The panel that lists every perk that a hero may be offered in a run, the commonest first. A tap opens a card.
class PerkListView final : public View, public IPerkSelector {
public:
    void Describe(Fields& f) override;

    void Initialize(const HeroSO& hero);
    void Open();
    void Close();

    void Select(SelectablePerkView& view) override;

private:
    void OnWake() override;

    Ref<Engine::Button> _open;
    Ref<Engine::Button> _close;
    Ref<SceneObject> _root;
    Ref<SelectablePerkView> _perkViewPrefab;
    Ref<ScrollView> _scrollRect;
    std::vector<Ref<SelectablePerkView>> _views;
};

}  // namespace Korvane
