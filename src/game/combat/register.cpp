/*
 * Enters the combat components in the engine's type table, together with the few methods that can
 * be run by name.
 */
#include "engine/data/types.h"
#include "game/combat/boss_music.h"
#include "game/combat/character.h"
#include "game/combat/enemy.h"
#include "game/combat/enemy_action_sequencer.h"
#include "game/combat/enemy_spawner.h"
#include "game/combat/fight_manager.h"
#include "game/combat/health.h"
#include "game/combat/hero.h"
#include "game/combat/views/flashes.h"
#include "game/combat/views/health_bar.h"
#include "game/combat/views/health_popups.h"
#include "game/combat/views/visuals.h"

namespace Korvane {

void RegisterCombat(Types& types) {
    types.Add<FightManager>().Order(-6);
    types.Add<Health>();
    types.Add<Character>();
    types.Add<Hero>();
    types.Add<Enemy>();
    types.Add<EnemyActionSequencer>();
    types.Add<TurnBaseSpawner>();
    types.Add<BossMusic>();

    // Only the concrete views are entered. `ResourceDisplay` has pure virtual methods and cannot
    // be created by itself, and `NumberPopupSpawner` merely holds what its two spawners share.
    types.Add<Visuals>();
    types.Add<HealthPopupSpawner>();
    types.Add<HitPopupSpawner>();
    types.Add<ResourceBar>();
    types.Add<ResourceView>();
    types.Add<HealthBar>();
    types.Add<FlashImage>();
    types.Add<FlashOnHit>();

    // The string is independent of the method pointer: renaming the method in C++ leaves the
    // registered name as it was.
    types.Operation("FightManager.BattleStart", &FightManager::BattleStart);
    types.Operation("Visuals.Hide", &Visuals::Hide);
    // `Flash` is overloaded, so the cast picks the version without arguments, which uses the
    // image's default colour.
    types.Operation("FlashImage.Flash", static_cast<void (FlashImage::*)()>(&FlashImage::Flash));
    types.Operation("FlashOnHit.Flash", &FlashOnHit::Flash);
}

}  // namespace Korvane
