#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "framework/stats/stats.h"
#include "game/perks/perk_behaviour.h"

namespace Korvane {

class Character;
class Claw;
class EquipmentProfile;
class PlayerEquipmentData;
class Hero;
class HeroSO;
class MoxItem;
class PerkSO;
struct HeroData;

/// The player's side of a run: the bag, the claws, the hero on the stage, and the stats that heroes are spawned with.
class Player final : public Component {
public:
    static constexpr std::string_view EQUIPMENT_KEY = "EQUIPMENTS";

    Player();
    ~Player() override;

    /// The spawned hero's fighter, or none.
    Ref<Korvane::Character> Character() const;

    void UpdateHeroStats(const Korvane::Stats& heroStats);

    /// What a spawned hero fights with.
    Korvane::Stats GetStatsWithTalentTree() const;

    Ref<Korvane::Hero> SpawnHero(const HeroSO& heroSO, const SceneObject& point);
    void DespawnHero();

    /// Begins a run with a hero's starter items, starter perks and claws.
    void Initialize(const HeroData& hero);
    void InitializeItems(const std::vector<Ref<MoxItem>>& starters);
    void InitializePerks(const std::vector<Ref<PerkSO>>& perks);
    void InitializeClaws(const std::vector<Ref<Claw>>& claws) { ClawMachines = claws; }

    /// Makes the bag exactly `items`, which the player thereby knows.
    void SetItems(std::vector<Ref<MoxItem>> items);

    /// `item` is a template.
    void AddItem(Ref<MoxItem> item);

    /// The run's bag and claws, as templates.
    std::vector<Ref<MoxItem>> Items;
    std::vector<Ref<Claw>> ClawMachines;

    /// None between runs.
    Ref<Korvane::Hero> Hero;

    /// The selected hero's, with the equipment.
    Korvane::Stats Stats;

    /// Read once, as the player wakes.
    std::unique_ptr<Korvane::EquipmentProfile> EquipmentProfile;
    void LoadEquipmentData();
    void Save();

    Event<> onStatChanged;
    Event<Ref<MoxItem>> onItemAdded;
    /// Raised by the hero as its turn begins.
    Event<> onTurn;

private:
    void OnWake() override;
    void OnHeroChanged();
    void OnHeroUpgrade() { OnHeroChanged(); }
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;
    void OnEquipmentChanged() { _equipmentChanged = true; }
    void SaveIfChanged();

    PerkData _perkData;
    std::unique_ptr<PlayerEquipmentData> _equipmentData;
    bool _equipmentChanged = false;
};

}  // namespace Korvane
