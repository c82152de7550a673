#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/collections.h"
#include "engine/core/event.h"
#include "game/equipment/equipment.h"
#include "game/equipment/merge_so.h"

namespace Korvane {

namespace Equipments {
class Data;
}

/// Everything that the player owns in equipment: a slot for each type, the pieces worn and the others, and what can be
/// merged. It switches the stats and skills of worn pieces on and off on `UserData`.
///
/// Every change raises `onInventoryChanged`. Needs the `EquipmentManager`, whose settings it copies at creation.
class EquipmentProfile final : public Object {
public:
    enum class Status { Add, Remove, Equip, Unequip, Upgrade };

    struct Serializer {
        void Members(JsonMembers& m);

        std::vector<EquipmentSlot::Serializer> Slots;
        std::vector<Korvane::Serializer> Inventory;
    };

    explicit EquipmentProfile(Ref<Equipments::Data> userData);

    /// The first slot of that type, or null.
    EquipmentSlot* Slot(const EquipmentTypeSO& type);
    bool IsSlotEmplty(const EquipmentTypeSO& type) { return Slot(type) && Slot(type)->IsEmpty(); }
    /// Every owned piece of that type, worn or not.
    const OrderedSet<EquipmentPtr>& GetEquipmentByType(const EquipmentTypeSO& type) const;
    /// The slot that wears it, or null.
    EquipmentSlot* SlotOf(const Equipment& equipment);
    bool IsWorn(const Equipment& equipment) { return SlotOf(equipment) != nullptr; }

    void Add(const EquipmentPtr& equipment);
    /// Only for pieces that are not worn.
    void Remove(const EquipmentPtr& equipment);
    /// Into the slot of its type. Equipping what is worn already changes nothing.
    void Equip(const EquipmentPtr& equipment);
    void Equip(const EquipmentPtr& equipment, EquipmentSlot& slot);
    /// False when no slot wore it.
    bool UnEquip(const EquipmentPtr& equipment);
    /// One level, already paid for.
    void Upgrade(const EquipmentPtr& equipment);
    /// As many levels as the player can pay for, paying each at its own price.
    void QuickUpgrade(const EquipmentPtr& equipment);
    /// How many levels an upgrade of it may still gain: its cap and, under slot levelling, the slot's.
    int UpgradeRoom(const Equipment& equipment);

    /// Puts the worn pieces' stats on the player's stat table again, after it was replaced.
    void Apply();

    std::string ToJson() const;
    /// Null for an empty text. Pieces of unknown designs are left out; a text that cannot be read reads as empty.
    static std::unique_ptr<EquipmentProfile> FromJson(std::string_view text, Ref<Equipments::Data> userData);

    /// By slot position, then the higher rarity, then `Id`.
    int CompareEquipmentByType(const Equipment& a, const Equipment& b) const;

    static bool Buyable(const std::vector<CurrencyPrice>& prices) { return Equipment::Buyable(prices); }
    static void Pay(const std::vector<CurrencyPrice>& prices);

    // Merging.
    bool HasMergeData(const Equipment& equipment) const;
    const MergeData& GetMergeData(const Equipment& equipment) const;
    /// The pieces of the inventory that it could consume, in the order in which they joined.
    const OrderedSet<EquipmentPtr>& FamilyOf(const Equipment& equipment) const;
    bool IsMergable(const Equipment& target, const Equipment& candidate, const MergeData& rule) const;
    void DoMerge(const EquipmentPtr& target, const std::vector<EquipmentPtr>& inputs, Ref<RaritySO> rarity);
    /// Merges each piece that can, once, and answers them in order.
    std::vector<EquipmentPtr> MergeAll();

    Ref<Equipments::Data> UserData;
    std::vector<EquipmentSlot> Slots;
    OrderedSet<EquipmentPtr> Inventory;
    bool SlotLeveling = true;
    Ref<MergeSO> MergeSettings;
    /// The pieces that can merge now, worn ones first.
    std::vector<EquipmentPtr> MergableEquipment;

    Event<EquipmentPtr, Status> onInventoryChanged;

private:
    void Activate(Equipment& equipment);
    void Deactivate(Equipment& equipment);
    void UpgradeSlot(EquipmentSlot* slot, int gains);
    void UpgradeEquipment(const EquipmentPtr& equipment, EquipmentSlot* slot, int gains);
    int SimulateUpgrade(const Equipment& equipment);
    void ReportUpgrade(const EquipmentTypeSO& type, int gains) const;
    int SlotOrder(const EquipmentTypeSO& type) const;

    void TryAddMergables(const EquipmentPtr& equipment, bool worn);
    void RemoveMergables(const EquipmentPtr& equipment);
    void CheckAndAddMergable(const EquipmentPtr& equipment, bool worn);
    /// Puts it into the family of every owned piece that can consume it.
    void JoinFamilies(const EquipmentPtr& equipment);
    /// Takes it out of every family, and unlists the pieces that are then short of inputs.
    void LeaveFamilies(const EquipmentPtr& equipment);
    std::vector<EquipmentPtr> Worn() const;

    OrderedMap<Ref<EquipmentTypeSO>, OrderedSet<EquipmentPtr>> _equipmentByTypes;
    std::unordered_map<const Equipment*, OrderedSet<EquipmentPtr>> _mergesFamilies;
};

}  // namespace Korvane
