/*
 * Checks the equipment settings as they load, indexes the designs by `Id` and gives the rest of
 * the game one place to reach them. `OnWake` registers the manager as a singleton, and the static
 * functions go through that singleton, so they need it awake. The profile comes in later through
 * `Initialize`, which also hands it to the menu and the popup.
 */
#include "game/equipment/equipment_manager.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/data/fields.h"
#include "framework/rarity/rarity_manager.h"
#include "framework/rarity/rarity_so.h"
#include "framework/tools/singleton.h"
#include "game/economy/currency_so.h"
#include "game/equipment/equipment_profile.h"
#include "game/equipment/merge_so.h"
#include "game/equipment/views/equipment_menu.h"
#include "game/equipment/views/equipment_popup.h"

namespace Korvane {

void EquipmentManager::Describe(Fields& f) {
    f("SlotTypes", SlotTypes, NotEmpty);
    f("SlotLeveling", SlotLeveling);
    f("LevelCap", LevelCap);
    f("MergeSettings", MergeSettings);
    f("AnyFragment", AnyFragment);
    f("EquipmentArray", EquipmentArray, NotEmpty);
    f("menu", _menu, Optional);
    f("popup", _popup, Optional);
}

void EquipmentManager::OnLoaded(Fields& f) {
    OrderedSet<Ref<EquipmentTypeSO>> types;
    for (const Ref<EquipmentTypeSO>& type : SlotTypes) {
        // One slot for each type, so that a type is enough to find its slot.
        if (!types.Add(type)) f.Error("SlotTypes", fmt::format("the type '{}' has two slots", type->Name));
    }
    // Every rarity that a piece can have needs a cap.
    OrderedSet<Ref<RaritySO>> rarities;
    for (const auto& [rarity, rule] : MergeSettings->MergeInfos) {
        // A rule names up to three rarities: the one it is listed under, the one it consumes and
        // the one it gives.
        for (const Ref<RaritySO>& each : {rarity, rule.Rarity, rule.Output}) rarities.Add(each);
    }
    for (const Ref<EquipmentSO>& design : EquipmentArray) rarities.Add(design->rarity);
    for (const Ref<RaritySO>& rarity : rarities) {
        // Found here at loading, since `RarityLevelCap` looks a rarity up without a fallback when
        // a piece is built.
        if (!LevelCap->Covers(*rarity))
            f.Error("LevelCap", fmt::format("has no cap for the rarity '{}'", rarity->Name));
    }
    OrderedSet<std::string> ids;
    for (const Ref<EquipmentSO>& design : EquipmentArray) {
        // The `Id` is the key of the dictionary that `OnWake` fills, where a second design would
        // replace the first.
        if (!ids.Add(design->Id)) f.Error("EquipmentArray", fmt::format("two designs have the Id '{}'", design->Id));
        // A piece of such a type could be owned but would have no slot to go in.
        if (!types.Contains(design->EquipmentType)) {
            f.Error("EquipmentArray", fmt::format("'{}' is of a type that has no slot", design->Id));
        }
    }
}

void EquipmentManager::OnWake() {
    Singleton::Set(this);
    // A set, so types that share a currency add it once.
    for (const Ref<EquipmentTypeSO>& type : SlotTypes) Framgents.Add(type->CurrencySO);
    for (const Ref<EquipmentSO>& design : EquipmentArray) _equipmentDictionnary[design->Id] = design;

    // Merges raise pieces through every rarity, and each needs a cap there.
    if (const Ref<RarityManager> rarities = Singleton::Get<RarityManager>()) {
        // Wider than the check in `OnLoaded`: it covers the rarities that no design or merge rule
        // names. A gap is only logged, and the game goes on.
        for (const Ref<RaritySO>& rarity : rarities->Rarities()) {
            if (!LevelCap->Covers(*rarity)) Log::Error("equipment of the rarity '{}' has no level cap", rarity->Name);
        }
    }
}

Ref<EquipmentSO> EquipmentManager::GetEquipment(std::string_view id) const {
    // The map is keyed by `std::string`, so the view is copied for the search.
    const Ref<EquipmentSO>* found = _equipmentDictionnary.Find(std::string(id));
    return found ? *found : nullptr;
}

void EquipmentManager::InitializeProfile(EquipmentProfile& profile) {
    _profile = profile;
    // Both views are optional fields, so a scene without them still gets its profile.
    if (_menu) _menu->Initialize(profile);
    if (_popup) _popup->Initialize(profile);
}

// None until `Initialize` has handed a profile over.
Ref<EquipmentProfile> EquipmentManager::Profile() { return Singleton::Get<EquipmentManager>()->_profile; }

const std::vector<Ref<EquipmentTypeSO>>& EquipmentManager::Slots() {
    return Singleton::Get<EquipmentManager>()->SlotTypes;
}

Ref<EquipmentSO> EquipmentManager::Get(std::string_view id) {
    return Singleton::Get<EquipmentManager>()->GetEquipment(id);
}

void EquipmentManager::Open(const EquipmentPtr& equipment, int options) {
    Singleton::Get<EquipmentManager>()->_popup->Open(equipment, options);
}

void EquipmentManager::OpenMenu() { ShowMenu(true); }

void EquipmentManager::CloseMenu() { ShowMenu(false); }

// Does nothing where the scene has no menu.
void EquipmentManager::ShowMenu(bool shown) {
    if (const Ref<EquipmentMenu> menu = Singleton::Get<EquipmentManager>()->_menu) menu->SetActive(shown);
}

void EquipmentManager::Initialize(EquipmentProfile& profile) {
    Singleton::Get<EquipmentManager>()->InitializeProfile(profile);
}

}  // namespace Korvane
