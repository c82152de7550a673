/*
 * Keeps the player's equipment in three places: the slots, the inventory of what is not worn, and
 * an index by type of everything owned. A piece enters through Add and moves between inventory and
 * slot through Equip and UnEquip. A worn piece changes level between a Deactivate and an Activate,
 * because a modifier is built from the stat's value at that moment. Under SlotLeveling the level
 * belongs to the slot, and the pieces of its type follow it. Saves hold the slots and the
 * inventory; the index is filled again as FromJson adds each piece.
 */
#include "game/equipment/equipment_profile.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/prefs/json.h"
#include "engine/prefs/json_record.h"
#include "framework/rarity/rarity_so.h"
#include "framework/tools/singleton.h"
#include "game/analytics/plexaro_events.h"
#include "game/equipment/equipment_behaviours.h"
#include "game/equipment/equipment_manager.h"

namespace Korvane {

// ToJson writes under these names and FromJson looks up the same two strings itself, so a rename
// has to be made in both places.
void EquipmentProfile::Serializer::Members(JsonMembers& m) {
    m("Slots", Slots);
    m("Inventory", Inventory);
}

// The manager must already exist, as it is used without a check. Slots take the order of
// SlotTypes, and saves match slots by position, so reordering SlotTypes would hand saved levels
// and pieces to other slots.
EquipmentProfile::EquipmentProfile(Ref<Equipments::Data> userData) : UserData(userData) {
    const Ref<EquipmentManager> manager = Singleton::Get<EquipmentManager>();
    for (const Ref<EquipmentTypeSO>& type : manager->SlotTypes) {
        Slots.emplace_back(type);
        // Indexing creates an empty set, so the type has its entry before the first piece arrives.
        _equipmentByTypes[type];
    }
    SlotLeveling = manager->SlotLeveling;
    MergeSettings = manager->MergeSettings;
}

// Types are compared by address, so each type has to be one shared object. The pointer leads into
// Slots and holds only until that vector is resized.
EquipmentSlot* EquipmentProfile::Slot(const EquipmentTypeSO& type) {
    for (EquipmentSlot& slot : Slots) {
        if (slot.Type == &type) return &slot;
    }
    return nullptr;
}

// A type without an entry gets the static empty set, so the reference outlives the call. The cast
// serves only to build the key, which wants a non-const object.
const OrderedSet<EquipmentPtr>& EquipmentProfile::GetEquipmentByType(const EquipmentTypeSO& type) const {
    static const OrderedSet<EquipmentPtr> none;
    const auto* found = _equipmentByTypes.Find(Ref<EquipmentTypeSO>(const_cast<EquipmentTypeSO&>(type)));
    return found ? *found : none;
}

// Compares addresses, so two pieces of the same design are told apart.
EquipmentSlot* EquipmentProfile::SlotOf(const Equipment& equipment) {
    for (EquipmentSlot& slot : Slots) {
        if (slot.Content().get() == &equipment) return &slot;
    }
    return nullptr;
}

// A type without a slot gets the position after the last: with six slots, numbered 0 to 5, it gets
// 6 and sorts behind them.
int EquipmentProfile::SlotOrder(const EquipmentTypeSO& type) const {
    for (int i = 0; i < Count(Slots); ++i) {
        if (Slots[i].Type == &type) return i;
    }
    return Count(Slots);
}

void EquipmentProfile::Activate(Equipment& equipment) {
    for (const EquipmentQualitySkill& skill : equipment.EquipmentSettings.QualitySkills) {
        if (skill.Behaviour && skill.IsActiveAt(*equipment.Rarity)) skill.Behaviour->Equip(*UserData);
    }
    for (const auto& stat : equipment.Stats) stat->Add(*UserData);
}

// Repeats the rarity test of Activate, so a worn piece's Rarity must stay the same between the two
// calls. Otherwise a skill could be unequipped that was never equipped.
void EquipmentProfile::Deactivate(Equipment& equipment) {
    for (const EquipmentQualitySkill& skill : equipment.EquipmentSettings.QualitySkills) {
        if (skill.Behaviour && skill.IsActiveAt(*equipment.Rarity)) skill.Behaviour->Unequip(*UserData);
    }
    for (const auto& stat : equipment.Stats) stat->Remove(*UserData);
}

void EquipmentProfile::Add(const EquipmentPtr& equipment) {
    if (SlotLeveling) {
        // The slot's level replaces the piece's own, up or down: at slot level 12, a piece with
        // cap 10 arrives at 10 and one with cap 20 at 12. Without a slot of its type it keeps its
        // level.
        if (const EquipmentSlot* slot = Slot(equipment->Type())) {
            equipment->SetLevel(std::min(slot->Level, equipment->LevelCap));
        }
    }
    _equipmentByTypes[&equipment->Type()].Add(equipment);
    TryAddMergables(equipment, false);
    Inventory.Add(equipment);
    // Raised last, so that listeners find the piece already indexed and in the inventory.
    onInventoryChanged.Raise(equipment, Status::Add);
}

// Neither the slot nor the stats are touched here. A worn piece has to go through UnEquip first,
// or its modifiers would stay on the player.
void EquipmentProfile::Remove(const EquipmentPtr& equipment) {
    if (auto* owned = _equipmentByTypes.Find(&equipment->Type())) owned->Remove(equipment);
    Inventory.Remove(equipment);
    RemoveMergables(equipment);
    onInventoryChanged.Raise(equipment, Status::Remove);
}

void EquipmentProfile::Equip(const EquipmentPtr& equipment) {
    if (EquipmentSlot* slot = Slot(equipment->Type())) Equip(equipment, *slot);
}

void EquipmentProfile::Equip(const EquipmentPtr& equipment, EquipmentSlot& slot) {
    // Else it would be taken off and put on again, and be in the inventory and the slot at once.
    if (slot.Content() == equipment) return;
    Inventory.Remove(equipment);
    // Worn, it is no longer an input; its own merge goes first.
    LeaveFamilies(equipment);
    // Moves the piece to the front only if it was listed already; one that cannot merge stays
    // unlisted.
    if (RemoveFirst(MergableEquipment, equipment)) MergableEquipment.insert(MergableEquipment.begin(), equipment);

    // Kept in a variable of its own, since the slot's content is replaced below and the old piece
    // is still needed for its families and its event.
    const EquipmentPtr old = slot.Content();
    if (old) {
        Deactivate(*old);
        Inventory.Add(old);
    }
    slot.Set(equipment);
    // The slot takes over the cap of what it wears, but keeps its level. If a slot at level 12
    // takes a piece with cap 10, the piece is set to 10, the slot's cap becomes 10, and
    // UpgradeRoom answers 0.
    if (SlotLeveling) {
        slot.LevelCap = equipment->LevelCap;
        equipment->SetLevel(std::min(slot.Level, equipment->LevelCap));
    }
    // Has to follow SetLevel, so that the modifiers are built from the values of the new level.
    Activate(*equipment);
    // Taken off, it is an input again, also of the pieces that arrived while it was worn.
    if (old) JoinFamilies(old);

    // Both events wait until slot, inventory and stats agree; the piece taken off is announced
    // first.
    if (old) onInventoryChanged.Raise(old, Status::Unequip);
    onInventoryChanged.Raise(equipment, Status::Equip);
}

bool EquipmentProfile::UnEquip(const EquipmentPtr& equipment) {
    EquipmentSlot* slot = SlotOf(*equipment);
    Inventory.Add(equipment);
    if (!slot) return false;
    Deactivate(*equipment);
    slot->Set(nullptr);
    // It was worn when others arrived, and so is missing from their families.
    JoinFamilies(equipment);
    onInventoryChanged.Raise(equipment, Status::Unequip);
    return true;
}

// Takes no currency. Under slot levelling the slot rises, and with it the owned pieces of the
// type, though the event names only this one.
void EquipmentProfile::Upgrade(const EquipmentPtr& equipment) {
    EquipmentSlot* slot = Slot(equipment->Type());
    if (SlotLeveling)
        UpgradeSlot(slot, 1);
    else
        UpgradeEquipment(equipment, slot, 1);
    onInventoryChanged.Raise(equipment, Status::Upgrade);
}

// A gain that does not fit is refused whole, not cut down: at level 9 of 10, one level is granted
// and two change nothing.
void EquipmentProfile::UpgradeSlot(EquipmentSlot* slot, int gains) {
    if (!slot || slot->Level + gains > slot->LevelCap) return;
    if (slot->Content()) Deactivate(*slot->Content());
    slot->Level = std::min(slot->Level + gains, slot->LevelCap);
    // Reaches unworn pieces too. When the slot rises to 12, a piece with cap 10 stops at 10, and
    // one already at 12 or more is left alone.
    for (const EquipmentPtr& owned : GetEquipmentByType(*slot->Type)) {
        if (owned->Level < slot->Level) owned->SetLevel(std::min(slot->Level, owned->LevelCap));
    }
    if (slot->Content()) Activate(*slot->Content());
    ReportUpgrade(*slot->Type, gains);
}

void EquipmentProfile::UpgradeEquipment(const EquipmentPtr& equipment, EquipmentSlot* slot, int gains) {
    if (equipment->Level + gains > equipment->LevelCap) return;
    const int level = std::min(equipment->Level + gains, equipment->LevelCap);
    // Only the worn piece has modifiers to renew; another piece of the type just gets its new
    // level.
    if (slot && slot->Content() == equipment) {
        Deactivate(*equipment);
        equipment->SetLevel(level);
        Activate(*equipment);
    } else {
        equipment->SetLevel(level);
    }
    ReportUpgrade(equipment->Type(), gains);
}

void EquipmentProfile::ReportUpgrade(const EquipmentTypeSO& type, int gains) const {
    if (const auto events = Singleton::Get<PlexaroEvents>()) events->OnEquipmentUpgrade(type.Name, gains);
}

// A piece at 8 of 10 whose slot is at 8 of 9 has room for 1 level under slot levelling and for 2
// without it. A level above its cap counts as 0, and so does a type without a slot.
int EquipmentProfile::UpgradeRoom(const Equipment& equipment) {
    const EquipmentSlot* slot = Slot(equipment.Type());
    if (!slot) return 0;
    int room = equipment.LevelCap - equipment.Level;
    if (SlotLeveling) room = std::min(room, slot->LevelCap - slot->Level);
    return std::max(room, 0);
}

void EquipmentProfile::QuickUpgrade(const EquipmentPtr& equipment) {
    // The currency is spent inside this call, so the result must be granted in full. UpgradeRoom
    // has bounded it, so neither upgrade below refuses it.
    const int gains = SimulateUpgrade(*equipment);
    if (gains == 0) return;
    EquipmentSlot* slot = Slot(equipment->Type());
    if (SlotLeveling)
        UpgradeSlot(slot, gains);
    else
        UpgradeEquipment(equipment, slot, gains);
    onInventoryChanged.Raise(equipment, Status::Upgrade);
}

// Despite its name it really pays, one level at a time. From level 4 with room for 3, it pays the
// prices of levels 4, 5 and 6 in turn; if the third cannot be afforded, it answers 2.
int EquipmentProfile::SimulateUpgrade(const Equipment& equipment) {
    // Only the levels that the upgrade will really grant are paid for.
    const int room = UpgradeRoom(equipment);
    const int level = equipment.Level;
    std::vector<CurrencyPrice> price = equipment.UpgradePrice(level);
    if (room == 0 || !Buyable(price)) return 0;
    int gains = 0;
    while (gains < room && Buyable(price)) {
        Pay(price);
        ++gains;
        price = equipment.UpgradePrice(level + gains);
    }
    return gains;
}

// Does not check the balance itself; SimulateUpgrade asks Buyable before each call. Each call
// reports one transaction, so a quick upgrade of three levels reports three.
void EquipmentProfile::Pay(const std::vector<CurrencyPrice>& prices) {
    for (const CurrencyPrice& price : prices) price.Consume();
    if (const auto events = Singleton::Get<PlexaroEvents>()) {
        events->PaidTransaction(PlacementType::MenuEquipment, "quick_upgrade", prices);
    }
}

// Takes each piece off before putting it on, so that modifiers still on the table are not doubled.
void EquipmentProfile::Apply() {
    for (EquipmentSlot& slot : Slots) {
        if (!slot.Content()) continue;
        Deactivate(*slot.Content());
        Activate(*slot.Content());
    }
}

// Equip takes a piece out of Inventory, so a worn one is written only inside its slot.
std::string EquipmentProfile::ToJson() const {
    Serializer record;
    for (const EquipmentSlot& slot : Slots) record.Slots.push_back(slot.Serialize());
    for (const EquipmentPtr& equipment : Inventory) record.Inventory.push_back(equipment->Serialize());
    return JsonRecord::Write(record);
}

namespace {

/// The piece that `record` saved, or null for an empty one or an unknown design.
EquipmentPtr Rebuild(const Json& record) {
    if (!record.IsObject()) return nullptr;
    Korvane::Serializer saved;
    if (!JsonMembers::Read(record, saved)) {
        JsonRecord::LogUnreadable("equipment", record.Text());
        return nullptr;
    }
    // An empty Id is passed over without a log entry, unlike an unreadable record or an unknown
    // design.
    if (saved.Id.empty()) return nullptr;
    const Ref<EquipmentSO> design = EquipmentManager::Get(saved.Id);
    if (!design) {
        Log::Warning("saved equipment '{}' is no longer made: it is left out", saved.Id);
        return nullptr;
    }
    // The cast is unchecked, but holds because EquipmentSO::Deserialize makes an Equipment on
    // every path.
    return std::static_pointer_cast<Equipment>(design->Deserialize(saved));
}

// The fallback covers both a missing member and one that is not an integer.
int SavedInt(const Json& record, std::string_view name, int fallback) {
    const Json* value = record.Find(name);
    const std::optional<int> number = value ? value->AsInt() : std::nullopt;
    return number ? *number : fallback;
}

}  // namespace

std::unique_ptr<EquipmentProfile> EquipmentProfile::FromJson(std::string_view text, Ref<Equipments::Data> userData) {
    if (text.empty()) return nullptr;
    auto profile = std::make_unique<EquipmentProfile>(userData);
    const std::optional<Json> json = Json::Parse(text);
    if (!json || !json->IsObject()) {
        JsonRecord::LogUnreadable("equipment profile", text);
        return profile;
    }
    // Read member by member, so that one bad record costs only itself.
    if (const Json* slots = json->Find("Slots")) {
        // Saved slots are matched by position, not by type. Extra saved ones are ignored, and
        // slots without a record keep their initial state.
        const std::vector<Json>& saved = slots->Elements();
        for (int i = 0; i < std::min(Count(saved), Count(profile->Slots)); ++i) {
            EquipmentSlot& slot = profile->Slots[i];
            // Set before the piece is added, because Add and Equip read the slot's level. A saved
            // 0 or -3 becomes 1.
            slot.Level = std::max(1, SavedInt(saved[i], "Level", 1));
            slot.LevelCap = std::max(1, SavedInt(saved[i], "LevelCap", 120));
            const Json* content = saved[i].Find("Content");
            if (const EquipmentPtr equipment = content ? Rebuild(*content) : nullptr) {
                // Add comes first to index the piece; Equip then takes it out of the inventory
                // again.
                profile->Add(equipment);
                profile->Equip(equipment, slot);
            }
        }
    }
    // Read after the slots, since under slot levelling Add gives each piece the level of its slot.
    if (const Json* inventory = json->Find("Inventory")) {
        for (const Json& record : inventory->Elements()) {
            if (const EquipmentPtr equipment = Rebuild(record)) profile->Add(equipment);
        }
    }
    return profile;
}

// Rarities are compared with b first, which puts the higher one in front. Level plays no part, so
// two pieces of one design and rarity tie at 0.
int EquipmentProfile::CompareEquipmentByType(const Equipment& a, const Equipment& b) const {
    if (const int bySlot = SlotOrder(a.Type()) - SlotOrder(b.Type())) return bySlot < 0 ? -1 : 1;
    if (const int byRarity = b.Rarity->CompareTo(*a.Rarity)) return byRarity;
    return a.EquipmentSettings.Id.compare(b.EquipmentSettings.Id) < 0   ? -1
           : a.EquipmentSettings.Id.compare(b.EquipmentSettings.Id) > 0 ? 1
                                                                        : 0;
}

std::vector<EquipmentPtr> EquipmentProfile::Worn() const {
    std::vector<EquipmentPtr> worn;
    for (const EquipmentSlot& slot : Slots) {
        if (slot.Content()) worn.push_back(slot.Content());
    }
    return worn;
}

}  // namespace Korvane
