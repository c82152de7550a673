#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/collections.h"
#include "engine/scene/component.h"
#include "game/equipment/equipment.h"

namespace Korvane {

class CurrencySO;
class EquipmentMenu;
class EquipmentPopup;
class EquipmentProfile;
class MergeSO;

/// The designer settings of equipment, and the way in to the player's profile, which the `Player` loads and hands over.
///
/// `SlotTypes` gives the slots, in the order of the save and of the screens: add new types at the end.
class EquipmentManager final : public Component {
public:
    void Describe(Fields& f) override;
    void OnLoaded(Fields& f) override;

    /// None for an unknown `Id`.
    Ref<EquipmentSO> GetEquipment(std::string_view id) const;
    void InitializeProfile(EquipmentProfile& profile);
    int CapFor(const Equipment& equipment) const { return LevelCap->GetLevelCapFor(equipment); }

    static Ref<EquipmentProfile> Profile();
    static const std::vector<Ref<EquipmentTypeSO>>& Slots();
    static Ref<EquipmentSO> Get(std::string_view id);
    /// Opens the popup of a piece with the flags of `EquipmentPopup::Options`.
    static void Open(const EquipmentPtr& equipment, int options);
    static void OpenMenu();
    static void CloseMenu();
    static void Initialize(EquipmentProfile& profile);

    std::vector<Ref<EquipmentTypeSO>> SlotTypes;
    bool SlotLeveling = true;
    std::unique_ptr<ILevelCapBehaviour> LevelCap;
    Ref<MergeSO> MergeSettings;
    /// The fragments of every slot type.
    OrderedSet<Ref<CurrencySO>> Framgents;
    /// What stands for fragments of any type on a card.
    Ref<CurrencySO> AnyFragment;
    std::vector<Ref<EquipmentSO>> EquipmentArray;

private:
    void OnWake() override;
    static void ShowMenu(bool shown);

    OrderedMap<std::string, Ref<EquipmentSO>> _equipmentDictionnary;
    Ref<EquipmentProfile> _profile;
    Ref<EquipmentMenu> _menu;
    Ref<EquipmentPopup> _popup;
};

}  // namespace Korvane
