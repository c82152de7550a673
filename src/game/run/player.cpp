/*
 * Holds the hero's stats, the equipment and the bag of a run, and turns them into a spawned
 * fighter. The hero system's stats are copied into `Stats` and the equipment profile is applied to
 * them; a spawn then adds the talent bonuses to a copy and gives that to the character. Perks and
 * equipment reach the fighter through `_perkData` and `_equipmentData`, which are pointed at the
 * new character at each spawn. An equipment change only sets a flag, and the next commit of the
 * preferences does the writing.
 */
#include "game/run/player.h"

#include "engine/prefs/prefs.h"
#include "engine/scene/pool.h"
#include "framework/tools/singleton.h"
#include "game/claw/item_manager.h"
#include "game/claw/mox_item.h"
#include "game/collection/collection_manager.h"
#include "game/combat/character.h"
#include "game/combat/fight_manager.h"
#include "game/combat/hero.h"
#include "game/equipment/equipment_behaviours.h"
#include "game/equipment/equipment_manager.h"
#include "game/equipment/equipment_profile.h"
#include "game/heroes/hero_so.h"
#include "game/heroes/hero_system.h"
#include "game/perks/perk_system.h"
#include "game/run/turn_manager.h"
#include "game/run/wave_manager.h"
#include "game/talents/linear_talent_tree.h"

namespace Korvane {

// Both are defined here because the header only forward-declares what the `unique_ptr` members
// own, and deleting that needs the complete types.
Player::Player() = default;
Player::~Player() = default;

void Player::OnWake() {
    Singleton::Set(this);
    // There is no equipment profile yet, so this first call copies the hero's stats without
    // applying equipment.
    OnHeroChanged();
    LoadEquipmentData();
    EquipmentManager::Initialize(*EquipmentProfile);

    _perkData.WaveManager = Singleton::Get<WaveManager>();
    _perkData.FightManager = Singleton::Get<FightManager>();
    _perkData.ItemManager = Singleton::Get<ItemManager>();
    _perkData.TurnManager = Singleton::Get<TurnManager>();
    // No hero is spawned by this line, so the perks get the managers only; `SpawnHero` applies
    // them again with the character.
    Singleton::Get<PerkSystem>()->ApplyPerksTo(_perkData);

    const Ref<HeroSystem> heroes = Singleton::Get<HeroSystem>();
    heroes->onHeroChanged.Add(this, &Player::OnHeroChanged);
    heroes->onHeroUpgrade.Add(this, &Player::OnHeroUpgrade);
}

Ref<Character> Player::Character() const { return Hero ? Hero->Character() : nullptr; }

void Player::OnHeroChanged() { UpdateHeroStats(*Singleton::Get<HeroSystem>()->CurrentHeroData().Stats); }

void Player::UpdateHeroStats(const Korvane::Stats& heroStats) {
    // This replaces the whole set, so the equipment has to be applied again before the listeners
    // read it.
    Stats = heroStats;
    if (EquipmentProfile) EquipmentProfile->Apply();
    onStatChanged.Raise();
}

namespace {

void MarkFound(const MoxItem& item) {
    if (const Ref<CollectionManager> book = Singleton::Get<CollectionManager>())
        book->Items.SetCollectableStatus(item.Name, Collections::Status::Unlocked);
}

}  // namespace

Stats Player::GetStatsWithTalentTree() const {
    // Works on a copy, so that the talent bonuses do not pile up in `Stats` from one spawn to the
    // next.
    Korvane::Stats stats = Stats;
    const Ref<PlayerTalentTree> talents = Singleton::Get<PlayerTalentTree>();
    if (!talents) return stats;
    const Korvane::Stats& bonus = talents->GetData()->Stats;
    stats.AddModifier(StatType::MaxHealth, std::make_shared<StatModifier>(bonus[StatType::MaxHealth],
                                                                          StatModType::PercentAdd, talents.Get()));
    for (const StatType type : {StatType::DamageMultiplier, StatType::BlockMultiplier, StatType::CritRate})
        stats.AddModifier(type, std::make_shared<StatModifier>(bonus[type], StatModType::Flat, talents.Get()));
    return stats;
}

Ref<Hero> Player::SpawnHero(const HeroSO& heroSO, const SceneObject& point) {
    // At a revive the fallen one may still lie there.
    DespawnHero();
    Hero = Pool::Spawn(heroSO.Prefab, nullptr, {point.Position(), point.Rotation()});
    // `Character()` reads `Hero`, so the spawned hero must be stored first. The stats go in before
    // perks and equipment get hold of the character.
    Character()->Initialize(GetStatsWithTalentTree());

    _perkData.Character = Character();
    _equipmentData->SetCharacter(Character());
    Singleton::Get<PerkSystem>()->ApplyPerksTo(_perkData);
    return Hero;
}

void Player::LoadEquipmentData() {
    _equipmentData = std::make_unique<PlayerEquipmentData>(this);
    EquipmentProfile = Korvane::EquipmentProfile::FromJson(Prefs::GetString(EQUIPMENT_KEY), _equipmentData.get());
    // Without a usable saved profile the player starts on a new one. Either is given the raw
    // pointer to `_equipmentData`, which is why that is created first.
    if (!EquipmentProfile) EquipmentProfile = std::make_unique<Korvane::EquipmentProfile>(_equipmentData.get());
    // Saved at the end of any frame in which it changed too, so that a crash loses nothing.
    EquipmentProfile->onInventoryChanged.Add(this, &Player::OnEquipmentChanged);
    Prefs::onCommitting().Add(this, &Player::SaveIfChanged);
}

void Player::Save() {
    // Writes whether or not the flag is set; clearing it afterwards spares the next commit a
    // second write.
    if (EquipmentProfile) Prefs::SetString(EQUIPMENT_KEY, EquipmentProfile->ToJson());
    _equipmentChanged = false;
}

void Player::SaveIfChanged() {
    if (_equipmentChanged) Save();
}

void Player::OnApplicationPause(bool paused) {
    if (paused) Save();
}

void Player::OnDestroy() {
    // Unhooked so that no later commit calls into a destroyed player.
    Prefs::onCommitting().RemoveAll(this);
    Save();
}

void Player::DespawnHero() {
    if (Hero) Pool::Despawn(Hero->Owner());
    Hero = nullptr;
}

void Player::Initialize(const HeroData& hero) {
    InitializeItems(hero.StarterItems);
    InitializePerks(hero.StarterPerks);
    InitializeClaws(hero.ClawMachines);
}

void Player::InitializeItems(const std::vector<Ref<MoxItem>>& starters) {
    // `SetItems` replaces the bag, so the common items must follow it: 3 starters and 5 common
    // items make a bag of 8, starters first.
    SetItems(starters);
    const std::vector<Ref<MoxItem>>& common = Singleton::Get<ItemManager>()->StartingItems;
    Items.insert(Items.end(), common.begin(), common.end());
}

void Player::InitializePerks(const std::vector<Ref<PerkSO>>& perks) {
    for (const Ref<PerkSO>& perk : perks) Singleton::Get<PerkSystem>()->Activate(perk);
}

void Player::SetItems(std::vector<Ref<MoxItem>> items) {
    Items = std::move(items);
    // Goes through the member, since the parameter has been moved from.
    for (const Ref<MoxItem>& item : Items) MarkFound(*item);
}

void Player::AddItem(Ref<MoxItem> item) {
    MarkFound(*item);
    // The item is in the bag before the event, so a listener that saves `Items` saves it too.
    Items.push_back(item);
    onItemAdded.Raise(item);
}

}  // namespace Korvane
