/*
 * Keeps two records of each hero in step: the level saved in prefs, and a `HeroData` built in
 * memory by applying upgrade steps in order. `OnWake` builds the data from the saved levels; from
 * then on `RaiseLevel` is the path by which a level goes up, applying the missing steps before it
 * saves. Questions about a level read prefs, while grants come from `_heroDatas`.
 */
#include "game/heroes/hero_system.h"

#include <fmt/core.h>

#include <algorithm>
#include <functional>

#include "engine/prefs/prefs.h"
#include "framework/tools/singleton.h"
#include "game/economy/currency_so.h"
#include "game/economy/views/hero_reward_popup.h"
#include "game/heroes/hero_so.h"
#include "game/run/view_manager.h"

namespace Korvane {
namespace {

// The name is part of the key, so a renamed hero starts again from its lowest level.
std::string LevelKey(const HeroSO& hero) { return std::string(HeroSystem::SAVE_HERO_BOUGHT) + hero.Name; }

/// Grants `data` what step `step` of the hero's upgrades holds.
void ActivateUpgradeLevel(HeroSO& hero, HeroData& data, int step) { hero.Upgrades[step].Apply(data); }

/// Applies the steps that `data` still lacks for `level`, in order, each once.
void ActivateUpgradeLevels(HeroSO& hero, HeroData& data, int level) {
    while (data.Level < level) ActivateUpgradeLevel(hero, data, data.Level++);
}

}  // namespace

void HeroSystem::Describe(Fields& f) {
    f("Heroes", Heroes, NotEmpty);
    f("HeroFragments", HeroFragments);
    f("HeroCoins", HeroCoins, Optional);
    f("onHeroChanged", onHeroChanged);
    f("onHeroUnlocked", onHeroUnlocked);
    f("onHeroUpgrade", onHeroUpgrade);
}

// Two heroes with one name would share a saved level through `LevelKey`.
void HeroSystem::OnLoaded(Fields& f) {
    OrderedSet<std::string> names;
    for (const Ref<HeroSO>& hero : Heroes) {
        if (!names.Add(hero->Name)) f.Error("Heroes", fmt::format("two heroes are named '{}'", hero->Name));
    }
}

void HeroSystem::OnWake() {
    Singleton::Set(this);
    // Brings a saved index back into the roster: with 5 heroes, 7 selects 2 and a negative value
    // selects 0.
    _currentHeroIndex = std::max(Prefs::GetInt(SAVE), 0) % Count(Heroes);
    for (const Ref<HeroSO>& hero : Heroes) _heroDatas[hero] = CreateData(*hero);
}

HeroData HeroSystem::CreateData(HeroSO& hero) const {
    // The asset may have been through an earlier scene.
    hero.Stats.Clear();
    hero.Stats.onStatChanged.Clear();

    HeroData data;
    // Must come before the upgrade steps, since stat upgrades write their modifiers through this
    // reference.
    data.Stats = hero.Stats;
    data.PerkPool = hero.PerkPool;
    data.ClawMachines = hero.DefaultClaws;
    ActivateUpgradeLevels(hero, data, GetHeroLevel(hero));
    return data;
}

int HeroSystem::GetHeroLevel(const HeroSO& hero) const {
    const int lowest = hero.UnlockedByDefault ? 1 : 0;
    // With 5 steps a saved 7 reads as 5; a hero unlocked by default never reads below 1.
    return std::clamp(Prefs::GetInt(LevelKey(hero), lowest), lowest, hero.MaxLevel());
}

void HeroSystem::SetCurrent(Ref<HeroSO> hero) {
    const int index = IndexOf(Heroes, hero);
    Check(index >= 0, "the hero is not in the roster");
    _currentHeroIndex = index;
    Prefs::SetInt(SAVE, index);
    onHeroChanged.Raise(hero);
}

void HeroSystem::UnlockHero(Ref<HeroSO> hero, int level) {
    if (const Ref<ViewManager> views = Singleton::Get<ViewManager>()) views->HeroPopup->Open(hero);
    // With 5 steps a request for 5 grants 4. The level is saved before the event, so listeners
    // that ask for it get the new one.
    RaiseLevel(*hero, std::min(level, hero->MaxLevel() - 1));
    onHeroUnlocked.Raise(hero);
}

bool HeroSystem::CanUpgradeHero(const HeroSO& hero) const {
    const int level = GetHeroLevel(hero);
    if (level >= hero.MaxLevel()) return false;
    const std::vector<CurrencyPrice> prices = hero.GetUpgradePriceAt(level);
    return std::all_of(prices.begin(), prices.end(), std::mem_fn(&CurrencyPrice::CanBuy));
}

void HeroSystem::UpgradeHero(Ref<HeroSO> hero) {
    const int level = GetHeroLevel(*hero);
    if (level >= hero->MaxLevel()) return;
    RaiseLevel(*hero, level + 1);
    onHeroUpgrade.Raise(hero, (*this)[hero]);
}

void HeroSystem::RaiseLevel(HeroSO& hero, int level) {
    HeroData& data = _heroDatas.At(hero);
    ActivateUpgradeLevels(hero, data, level);
    // Saves the level reached, not the one asked for: a request for 1 on a hero at 3 applies
    // nothing and writes 3 again.
    Prefs::SetInt(LevelKey(hero), data.Level);
}

bool HeroSystem::CanBuyOrUpgradeHero() const {
    for (const Ref<HeroSO>& hero : Heroes) {
        if (!IsHeroUnlocked(*hero)) return hero->IsBuyable();
        if (CanUpgradeHero(*hero)) return true;
    }
    return false;
}

}  // namespace Korvane
