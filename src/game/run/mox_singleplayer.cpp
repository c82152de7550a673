/*
 * Prepares the player for a run and saves what a resumed run needs. A new run resets health, perks
 * and the revive, then saves its starting perks and bag; a resumed run loads those instead. The
 * hero spawns on the level's start event and takes over the saved health, if there is any. The
 * new-run event has to come before that one, because its reset removes the hero.
 */
#include "game/run/mox_singleplayer.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/prefs/prefs.h"
#include "framework/tools/json_helper.h"
#include "framework/tools/singleton.h"
#include "game/claw/item_manager.h"
#include "game/claw/mox_item.h"
#include "game/collection/collection_manager.h"
#include "game/combat/character.h"
#include "game/combat/health.h"
#include "game/heroes/hero_system.h"
#include "game/perks/perk_system.h"
#include "game/perks/perk_system_saver.h"
#include "game/run/game_manager.h"
#include "game/run/level_manager.h"
#include "game/run/player.h"
#include "game/run/turn_manager.h"
#include "game/run/wave_manager.h"

namespace Korvane {
namespace {

/// The copies of one item in the saved bag.
struct ItemSave_s {
    /// More than any run can collect.
    static constexpr int MaxAmount = 1000;

    void Members(JsonMembers& m) {
        m("ItemName", ItemName);
        m("Amount", Amount);
    }

    std::string ItemName;
    int Amount = 0;
};

Player& ThePlayer() { return *Singleton::Get<Player>(); }
const HeroData& SelectedHero() { return Singleton::Get<HeroSystem>()->CurrentHeroData(); }

// Only what the collection has released may drop.
void FillPerkPool() {
    const std::vector<Ref<PerkSO>>& pool = SelectedHero().PerkPool;
    const Ref<CollectionManager> book = Singleton::Get<CollectionManager>();
    // Without a collection, the hero's whole pool may drop.
    Singleton::Get<PerkSystem>()->SetDropables(book ? book->Filter(pool) : pool);
}

}  // namespace

void MoxSingleplayer::Describe(Fields& f) {
    f("spawnPoint", _spawnPoint);
    f("perkLevelSaver", _perkLevelSaver);
    f("onRevived", onRevived);
}

void MoxSingleplayer::OnWake() {
    Singleton::Set(this);
    // The three managers used here must have registered themselves before this component wakes.
    const Ref<GameManager> game = Singleton::Get<GameManager>();
    game->onReturnToHome.Add(this, &MoxSingleplayer::Reset);
    game->onNewGame.Add(this, &MoxSingleplayer::InitializePlayer);
    game->onResumeGame.Add(this, &MoxSingleplayer::LoadPlayer);
    game->onRevive.Add(this, &MoxSingleplayer::Revive);
    Singleton::Get<WaveManager>()->onWaveStarted.Add(this, &MoxSingleplayer::OnRoomStarted);
    Singleton::Get<LevelManager>()->onLevelStarted.Add(this, &MoxSingleplayer::SpawnHero);
}

void MoxSingleplayer::OnStart() { ThePlayer().onItemAdded.Add(this, &MoxSingleplayer::OnItemAdded); }

bool MoxSingleplayer::CanRevive() const { return Prefs::GetBool(REVIVE, true); }

void MoxSingleplayer::SetCanRevive(bool value) { Prefs::SetBool(REVIVE, value); }

void MoxSingleplayer::Reset() {
    // With no saved value, the next SpawnHero leaves the hero at the health it spawns with.
    Prefs::Delete(HEALTH);
    Singleton::Get<PerkSystem>()->Reset();
    SetCanRevive(true);

    // A hero who simply vanished in its turn would hand that turn to the enemies.
    if (ThePlayer().Hero) Singleton::Get<TurnManager>()->Cancel();
    ThePlayer().DespawnHero();
}

void MoxSingleplayer::InitializePlayer() {
    Reset();
    FillPerkPool();
    ThePlayer().Initialize(SelectedHero());
    // Saved at once, so that a resume finds the perks and bag of this run and not those of the run
    // before.
    _perkLevelSaver->Save();
    SaveItems();
}

// Leaves the saved health and the revive flag alone, unlike Reset: SpawnHero still needs the
// first, and a revive that was used stays used.
void MoxSingleplayer::LoadPlayer() {
    Singleton::Get<PerkSystem>()->Reset();
    FillPerkPool();
    _perkLevelSaver->Load();
    LoadItems();
    ThePlayer().InitializeClaws(SelectedHero().ClawMachines);
}

void MoxSingleplayer::LoadItems() {
    std::vector<Ref<MoxItem>> bag;
    for (const ItemSave_s& entry : JsonHelper::FromJson<ItemSave_s>(Prefs::GetString(ITEMS))) {
        const Ref<MoxItem> item = Singleton::Get<ItemManager>()->FindItemByName(entry.ItemName);
        // The limit keeps a damaged number from filling the memory with copies. A refused entry is
        // only logged, and the rest of the bag still loads.
        if (item && entry.Amount >= 0 && entry.Amount <= ItemSave_s::MaxAmount) {
            bag.insert(bag.end(), entry.Amount, item);
        } else {
            Log::Warning("the saved bag cannot hold {} of \"{}\"", entry.Amount, entry.ItemName);
        }
    }
    ThePlayer().SetItems(std::move(bag));
}

// A bag of A, B, A is saved as two of A and one of B. Copies therefore come back side by side, and
// the order in which they were collected is not kept.
void MoxSingleplayer::SaveItems() {
    OrderedMap<Ref<MoxItem>, int> amounts;
    for (const Ref<MoxItem>& item : ThePlayer().Items) ++amounts[item];

    std::vector<ItemSave_s> entries;
    for (const auto& [item, amount] : amounts) entries.push_back({item->Name, amount});
    Prefs::SetString(ITEMS, JsonHelper::ToJson(entries));
}

void MoxSingleplayer::SpawnHero() {
    ThePlayer().SpawnHero(*Singleton::Get<HeroSystem>()->Current(), *_spawnPoint);
    Health& health = *ThePlayer().Character()->Health;
    // A saved 80 with a maximum of 60 gives 60. Zero or less is logged and ignored, so that a
    // resumed hero does not start out dead.
    if (const std::optional<float> saved = Prefs::FindFloat(HEALTH)) {
        if (*saved > 0) {
            health.HealthPoint.Set(std::min(*saved, health.MaxValue()));
        } else {
            Log::Warning("the saved value of {} is out of range: {}", HEALTH, *saved);
        }
    }
    // Writes back the value in use, which replaces one that was missing, too high or out of range.
    Prefs::SetFloat(HEALTH, health.Value());
}

void MoxSingleplayer::Revive() {
    SetCanRevive(false);
    // Has to go before the spawn, or the hero would come back with the health saved earlier in the
    // run.
    Prefs::Delete(HEALTH);
    SpawnHero();
    onRevived.Raise();
}

// Health is saved as a room starts, so a room that is played again begins with the health the hero
// brought into it. Without a hero, the saved value stays.
void MoxSingleplayer::OnRoomStarted() {
    if (const Ref<Character> hero = ThePlayer().Character()) Prefs::SetFloat(HEALTH, hero->Health->Value());
}

}  // namespace Korvane
