#pragma once

#include <vector>

#include "framework/views/view.h"
#include "game/perks/views/selectable_perk_view.h"

namespace Korvane {

class ItemPickerView;
class MoxItem;
class RefreshButton;

/// The choice among the items and perks that a pachinko board has won. Add the choices, then open it.
class MenuPick final : public View, public IPerkSelector {
public:
    void Describe(Fields& f) override;

    /// Returns the choices to the pool.
    void Clear();
    void AddChoice(Ref<MoxItem> item);
    void AddChoice(const PerkInstance& perk);

    /// `onChoiceMade` runs after a choice or a skip, but not after a reroll, which plays the room again.
    void Open(Callback onChoiceMade);

    void Select(SelectablePerkView& view) override;

    /// Forgets the run's rerolls.
    void Reset();

private:
    void OnWake() override;
    void OnItemPicked() { OnChoiceMade(); }
    void OnChoiceMade();
    void RerollRoom();

    Ref<ItemPickerView> _itemPickerPrefab;
    Ref<SelectablePerkView> _perkPickerPrefab;
    Ref<RefreshButton> _reRoll;
    Ref<Button> _skip;
    Ref<SceneObject> _container;
    std::vector<Ref<SceneObject>> _showOnChoices;
    std::vector<Ref<SceneObject>> _showOnNoChoices;

    std::vector<Ref<ItemPickerView>> _itemPickers;
    std::vector<Ref<SelectablePerkView>> _perkPickers;
    Callback _onChoiceMade;
};

}  // namespace Korvane
