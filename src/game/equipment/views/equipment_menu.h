#pragma once

#include <unordered_map>
#include <vector>

#include "framework/views/view.h"
#include "game/equipment/equipment_profile.h"

namespace Engine {
class Button;
class ScrollView;
}  // namespace Engine

namespace Korvane {

class MergeMenu;
class Notif;
class SelectableEquipmentView;

namespace Equipments {
class Tab;
class TabSelector;
}  // namespace Equipments

/// The equipment page: the slots with what is worn, the other pieces in a grid filtered by tabs, and the ways to the
/// popup of a piece and to the merge screen. It follows the profile's changes and the upgrade currencies.
class EquipmentMenu final : public View {
public:
    using ViewMap = std::unordered_map<const Equipment*, Ref<SelectableEquipmentView>>;

    void Describe(Fields& f) override;

    void Initialize(EquipmentProfile& profile);
    const std::vector<Ref<SelectableEquipmentView>>& GetInventoryViews() const { return _inventoryViews; }
    const std::vector<Ref<SelectableEquipmentView>>& SlotViews() const { return _slotsViews; }

    void UnequipAll();
    void OpenMergeMenu();

private:
    void OnEnable() override;

    void SelectTab(Ref<Equipments::Tab> tab);
    void OnEquipmentSelected(SelectableEquipmentView& view);
    void OnInventoryChanged(const EquipmentPtr& equipment, EquipmentProfile::Status status);
    void OnUpgradeCurrencyChanged();
    void OnCloseMerge();

    Ref<SelectableEquipmentView> SpawnView(const EquipmentPtr& equipment);
    Ref<SelectableEquipmentView> ViewOf(const Equipment& equipment) const;
    /// Shows its piece again, and makes a tap open its popup.
    void Reinitialize(SelectableEquipmentView& view);
    void AddInInventory(SelectableEquipmentView& view);
    void OnEquip(SelectableEquipmentView& view);
    void PlaceOnSlot(SelectableEquipmentView& view, SceneObject& anchor);
    void RefreshCanEquip(const EquipmentTypeSO& type);
    void NotifyMerges();
    SceneObject* AnchorOf(const Equipment& equipment);
    void Sort();
    void ShowEmptyHint();

    Ref<ScrollView> _scrollRect;
    Ref<SelectableEquipmentView> _equipmentViewPrefab;
    Ref<SceneObject> _inventoryContainer;
    std::vector<Ref<SceneObject>> _slots;
    Ref<Equipments::TabSelector> _tabSelector;
    Ref<Notif> _notif;
    Ref<Notif> _mergeNotif;
    Ref<Engine::Button> _unequipAll;
    Ref<Engine::Button> _merge;
    Ref<MergeMenu> _mergeMenu;
    bool _canMerge = true;
    /// Shown while no piece waits in the grid.
    Ref<SceneObject> _emptyHint;

    Ref<EquipmentProfile> _profile;
    ViewMap _equipmentToView;
    std::vector<Ref<SelectableEquipmentView>> _inventoryViews;
    std::vector<Ref<SelectableEquipmentView>> _slotsViews;
    Ref<Equipments::Tab> _tab;
};

}  // namespace Korvane
