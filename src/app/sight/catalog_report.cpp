/*
 * Lists as JSON what the loaded data holds, by the names and ids that its entries go by. Most
 * lists come from `Each`, which walks a catalog folder and takes one key from each entry.
 * Equipment comes from its manager's arrays instead, and scenes are listed by file name without
 * being opened. It reads the catalog and no scene, so it needs loaded data but no run in progress.
 */
#include "app/sight/reports.h"
#include "engine/core/per_game.h"
#include "engine/data/catalog.h"
#include "engine/scene/scene_object.h"
#include "framework/rarity/rarity_so.h"
#include "game/claw/mox_item.h"
#include "game/combat/enemy.h"
#include "game/economy/currency_so.h"
#include "game/effects/effect.h"
#include "game/equipment/equipment_manager.h"
#include "game/heroes/hero_so.h"
#include "game/perks/perk_so.h"
#include "game/run/level_manager.h"
#include "game/tutorials/tutorial.h"

namespace Playtest {

using namespace Korvane;

namespace {

Json FilesIn(std::string_view folder) {
    Json names = Json::Array();
    // Catalog names include their folder, so its length is cut off the front: "scenes/boot"
    // becomes "boot". `folder` must end in its slash, or each name would start with one.
    for (const std::string& name : PerGame<Catalog>().Names(folder)) names.Add(name.substr(folder.size()));
    return names;
}

/// The `key` of each `T` in a data folder, apart from the unfinished ones in its "parts" folder.
template <class T, class Key>
Json Each(const std::string& folder, Key key) {
    Json keys = Json::Array();
    for (const std::string& name : PerGame<Catalog>().Names(folder)) {
        if (name.starts_with(folder + "parts/")) continue;
        // A name for which `Get` gives no entry is passed over. `std::invoke` lets the key be a
        // pointer to a field or to a method.
        if (const Ref<T> entry = PerGame<Catalog>().Get<T>(name)) keys.Add(std::invoke(key, *entry));
    }
    return keys;
}

/// The `Id`s of every equipment design, and those of the fragments of each type.
std::pair<Json, Json> Equipment() {
    const Ref<EquipmentManager> manager = PerGame<Catalog>().Get<EquipmentManager>("equipment/manager");
    Json designs = Json::Array();
    Json fragments = Json::Array();
    for (const Ref<EquipmentSO>& design : manager->EquipmentArray) designs.Add(design->Id);
    // A fragment has no entry of its own here: it is the currency that an equipment type points
    // to.
    for (const Ref<EquipmentTypeSO>& type : manager->SlotTypes) fragments.Add(type->CurrencySO->Id);
    return {designs, fragments};
}

}  // namespace

Json CatalogReport() {
    auto [equipment, fragments] = Equipment();
    Json currencies = Each<CurrencySO>("currencies/", &CurrencySO::Id);
    // Fragments are spent as currencies but are reached through the equipment types, so they join
    // the list after those of the "currencies/" folder.
    for (const Json& fragment : fragments.Elements()) currencies.Add(fragment);
    return Json::Object({
        {"items", Each<MoxItem>("items/", &MoxItem::Name)},
        {"heroes", Each<HeroSO>("heroes/", &HeroSO::Name)},
        {"enemies", Each<Enemy>("enemies/", &Enemy::Name)},
        {"effects", Each<Effect>("effects/", &Effect::GUID)},
        {"rarities", Each<RaritySO>("rarities/", &RaritySO::Name)},
        {"currencies", currencies},
        {"equipment", equipment},
        {"perks", Each<PerkSO>("perks/", &PerkSO::GUID)},
        {"tutorials", Each<Tutorials::Tutorial>("tutorials/", &Tutorials::Tutorial::Key)},
        {"max_level", PerGame<Catalog>().Get<LevelManager>("managers/levels")->MaxLevel()},
        {"scenes", FilesIn("scenes/")},
    });
}

}  // namespace Playtest
