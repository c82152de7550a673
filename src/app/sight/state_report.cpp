/*
 * Describes the game at this moment in one flat JSON object: the progress of the run, the claw
 * machine, the fighters and the currencies. Each group asks `Sight` or a singleton, and gives
 * null, 0, false or an empty list where there is nothing to tell, so a reader finds the same
 * top-level keys in any scene. The groups are merged into one level, so their keys must differ.
 */
#include "app/sight/reports.h"
#include "app/sight/sight.h"
#include "engine/core/per_game.h"
#include "engine/core/time.h"
#include "engine/scene/pool.h"
#include "engine/scene/scene.h"
#include "framework/tools/singleton.h"
#include "game/claw/claw_manager.h"
#include "game/claw/item_manager.h"
#include "game/claw/mox_item.h"
#include "game/claw/tank/tank_shape_handler.h"
#include "game/combat/character.h"
#include "game/combat/enemy.h"
#include "game/combat/health.h"
#include "game/economy/currency_manager.h"
#include "game/economy/currency_so.h"
#include "game/effects/effect.h"
#include "game/effects/effectable.h"
#include "game/heroes/hero_so.h"
#include "game/heroes/hero_system.h"
#include "game/run/level_manager.h"
#include "game/run/wave_manager.h"

namespace Playtest {

using namespace Korvane;

namespace {

Json At(Vec2 point) {
    const Vec2 pixel = Sight::OnScreen(point);
    return Json::Array({RoundTo(pixel.x, 1), RoundTo(pixel.y, 1)});
}

// The caller gives the name, since a hero's is kept by the hero system and an enemy's by its
// `Enemy`.
Json Fighter(const Character& fighter, const std::string& name) {
    // Its own position is between its feet.
    constexpr Vec2 Belly{0, 0.5f};
    Json effects = Json::Array();
    for (const Ref<Effect>& effect : fighter.Effectable().Effects()) {
        effects.Add(Json::Object({{"name", effect->GUID}, {"stack", effect->Stack()}}));
    }
    // `Belly` is added in world units, before the camera: feet at (2, 1) are reported as the
    // screen position of (2, 1.5), which lies on the body.
    return Json::Object({
        {"name", name},
        {"health", fighter.Health->Value()},
        {"max", fighter.Health->MaxValue()},
        {"block", fighter.Health->Block()},
        {"effects", effects},
        {"at", At(fighter.Owner().Position() + Belly)},
    });
}

Json Progress() {
    const Ref<LevelManager> levels = Singleton::Get<LevelManager>();
    const Ref<WaveManager> rooms = Singleton::Get<WaveManager>();
    // A wave manager without a wave behaviour means that no room is being played. `room` needs
    // only the manager, but `mode` reads the wave data and so waits for this. In a room the level
    // is `LastPlayed`, otherwise `CurrentLevel`.
    const bool isInRoom = rooms && rooms->WaveBehaviour();
    return Json::Object({
        {"level", !levels    ? Json()
                  : isInRoom ? levels->LastPlayed()
                             : levels->CurrentLevel()},
        {"room", rooms ? rooms->WaveIndex() : Json()},
        {"mode", isInRoom ? NameOf(rooms->WaveData().Mode) : Json()},
    });
}

/// The name of the shape laid out in the tank in play; null for none.
Json TankShape() {
    for (const Ref<TankShapeHandler>& handler : PerGame<Scene>().Root().GetAllInChildren<TankShapeHandler>()) {
        // Returns on its first pass, so this gives the first active child, and a handler without
        // one leaves the search to the next handler.
        for (const SceneObject* shape : handler->Owner().ActiveChildren()) return shape->Name();
    }
    return Json();
}

Json Machine() {
    const Ref<ClawManager> claws = Singleton::Get<ClawManager>();
    const Ref<ItemManager> items = Singleton::Get<ItemManager>();
    const std::optional<Vec2> claw = Sight::ClawPosition();
    Json tank = Json::Array();
    for (const Ref<MoxItem>& item : Sight::Tank()) {
        tank.Add(Json::Object({{"name", item->Name}, {"at", At(item->Owner().Position())}}));
    }
    // Without the managers, `claws` and `pipe` are 0, `claw` is null and `tank` is empty. Items in
    // the pipeline are only counted, while those in the tank are listed with their places.
    return Json::Object({
        {"steering", Sight::IsSteering()},
        {"claws", claws ? claws->ClawAmount() : 0},
        {"claw", claw ? At(*claw) : Json()},
        {"tank", tank},
        {"shape", TankShape()},
        {"pipe", items ? Count(items->ItemsInPipeline()) : 0},
    });
}

Json Fighters() {
    const Ref<Character> hero = Sight::Hero();
    Json enemies = Json::Array();
    // The name is read straight from the `Enemy` on the fighter's owner, so everything in
    // `Enemies` must have one.
    for (const Ref<Character>& enemy : Sight::Enemies())
        enemies.Add(Fighter(*enemy, enemy->Owner().Get<Enemy>()->Name));
    // The hero system is asked only when there is a hero, so a scene without a player does not
    // reach it.
    return Json::Object({
        {"hero", hero ? Fighter(*hero, Singleton::Get<HeroSystem>()->Current()->Name) : Json()},
        {"enemies", enemies},
    });
}

Json Currencies() {
    Json amounts = Json::Object();
    // With no manager the result is an empty object, not null, so a reader can look up an id
    // either way.
    if (const Ref<CurrencyManager> purse = Singleton::Get<CurrencyManager>()) {
        for (const Ref<CurrencySO>& currency : purse->Currencies()) amounts.Set(currency->Id, currency->Amount());
    }
    return amounts;
}

}  // namespace

Json StateReport() {
    const Scene& scene = PerGame<Scene>();
    // "Boot" is this report's own word for the loading scene, and takes the place of the state
    // machine's answer there.
    Json state = Json::Object({
        {"state", scene.Name() == "boot" ? "Boot" : NameOf(Sight::GameState())},
        {"scene", scene.Name()},
        {"time_scale", Time::Scale()},
    });
    // `Merge` changes `state` itself, which is why its result can be dropped here and `state` used
    // again below.
    state.Merge(Progress()).Merge(Machine()).Merge(Fighters());
    return state.Set("currencies", Currencies()).Set("objects", scene.ObjectCount()).Set("pooled", Pool::HeldCount());
}

}  // namespace Playtest
