/*
 * Keeps the two sides of a fight, tells listeners when a side is defeated, and finds the targets
 * of an action. Each side stores its fighters by place, and the order of places is what closest
 * and furthest mean. Which side a fighter chooses targets for is recorded apart from its place, so
 * it is still known after the fighter has left. At each change of turn between hero and enemies, a
 * banner shows and the side about to act loses its block.
 */
#include "game/combat/fight_manager.h"

#include "engine/core/collections.h"
#include "engine/core/log.h"
#include "engine/core/per_game.h"
#include "engine/data/fields.h"
#include "engine/platform/dev_mode.h"
#include "engine/scene/pool.h"
#include "framework/tools/singleton.h"
#include "game/combat/character.h"
#include "game/combat/health.h"
#include "game/combat/hero.h"
#include "game/combat/views/visuals.h"
#include "game/hud/information_popup.h"
#include "game/run/game_state_machine.h"
#include "game/run/turn_manager.h"
#include "game/run/view_manager.h"

namespace Korvane {

namespace {

constexpr float BannerSeconds = 1;

using Fighters = std::vector<Ref<Character>>;

bool IsInGameplay() { return Singleton::Get<GameStateMachine>()->CurrentState() == GameStateMachine::State::Gameplay; }

// Clamps the count, so asking for 3 of 2 fighters gives both, and a negative count gives none.
Fighters First(Fighters fighters, int count) {
    fighters.resize(std::clamp(count, 0, Count(fighters)));
    return fighters;
}

Fighters Reversed(const Fighters& fighters) { return {fighters.rbegin(), fighters.rend()}; }

// Orders by health lost, not by health left: a fighter at 40 of 100 comes before one at 10 of 20,
// having lost 60 against 10. The stable sort keeps equals in the order of their places.
Fighters MostHurtFirst(Fighters fighters) {
    const auto missing = [](const Character* each) { return each->Health->MaxValue() - each->Health->Value(); };
    std::stable_sort(fighters.begin(), fighters.end(), ByKey(missing, std::greater()));
    return fighters;
}

}  // namespace

// A newcomer takes the place freed last, or a new one at the end when none is free. If A and then
// C leave A, B, C, the next fighter stands where C stood. Adding a fighter that already has a
// place does nothing.
void FightManager::Side::Add(Character& character) {
    if (Contains(_places, &character)) return;
    if (_freePlaces.empty()) return _places.push_back(character);
    _places[_freePlaces.back()] = character;
    _freePlaces.pop_back();
}

void FightManager::Side::Remove(Character& character) {
    const int place = IndexOf(_places, &character);
    if (place < 0) return;
    // The place is emptied, not erased, so the others keep theirs and the indices in `_freePlaces`
    // stay valid.
    _places[place] = nullptr;
    _freePlaces.push_back(place);
    // Once the last fighter has left, the side starts over, so the next arrivals fill the places
    // from the front again.
    if (_freePlaces.size() == _places.size()) *this = {};
}

Fighters FightManager::Side::Members() const {
    Fighters members = _places;
    std::erase(members, nullptr);
    return members;
}

void FightManager::Describe(Fields& f) {
    f("yourTurnKey", _yourTurnKey);
    f("enemyKey", _enemyKey);
}

void FightManager::OnWake() {
    if (!Singleton::Set(this)) return;
    const Ref<TurnManager> turns = Singleton::Get<TurnManager>();
    turns->onTurnStarted.Add(this, &FightManager::OnTurnStarted);
    turns->onTurnEnded.Add(this, &FightManager::OnTurnEnded);
}

void FightManager::AddAlly(Character& character) {
    _allies.Add(character);
    // `_enlistedAsEnemy` changes only on joining a side, not on leaving one. `GetTargetsFor` can
    // thus still tell friend from foe for a fighter that has already been removed.
    _enlistedAsEnemy.Remove(character);
}

void FightManager::AddEnemy(Character& character) {
    _enemies.Add(character);
    _enlistedAsEnemy.Add(character);
    onEnemyAdded.Raise(character);
}

void FightManager::RemoveAlly(Character& character) {
    _allies.Remove(character);
    // Allies that leave outside gameplay do not count as a defeat.
    if (_allies.IsEmpty() && IsInGameplay()) onHeroDefeated.Raise();
}

void FightManager::RemoveEnemy(Character& character) {
    _enemies.Remove(character);
    if (_enemies.IsEmpty()) onEnemiesDefeated.Raise();
}

// Leaves both sides without raising a defeat event, for fighters that go without having been
// beaten.
void FightManager::Withdraw(Character& character) {
    _allies.Remove(character);
    _enemies.Remove(character);
}

void FightManager::ClearEnemies() {
    for (Character* enemy : Enemies()) {
        enemy->ClearEffects();
        Pool::Despawn(enemy->Owner());
    }
    _enemies = {};
}

void FightManager::BattleEnded() {
    // Raised before the effects are dropped, so listeners still find them on the allies.
    onBattleEnded.Raise();
    for (Character* ally : Allies()) ally->ClearEffects();
}

void FightManager::SetAlliesMovement(bool moving) {
    for (Character* ally : Allies()) ally->Visuals().Moving(moving);
}

// Enemies and allies are meant from the point of view of `character`: for an enemy, `ClosestEnemy`
// finds the hero's side. One that was never enlisted as an enemy counts as an ally.
Fighters FightManager::GetTargetsFor(Ref<Character> character, Targeting targeting, int amount) const {
    const bool isEnemy = _enlistedAsEnemy.Contains(character);
    const Side& own = isEnemy ? _enemies : _allies;
    const Side& other = isEnemy ? _allies : _enemies;
    const int atLeastOne = std::max(amount, 1);

    switch (targeting) {
    case Targeting::Self: return character ? Fighters{character} : Fighters();
    case Targeting::ClosestEnemy: return First(other.Members(), atLeastOne);
    case Targeting::ClosestAlly: return First(own.Members(), atLeastOne);
    // With places A, B, C and an amount of 2, this gives C, then B.
    case Targeting::FurthestEnemy: return First(Reversed(other.Members()), atLeastOne);
    case Targeting::FurthestAlly: return First(Reversed(own.Members()), atLeastOne);
    case Targeting::AllEnemies: return other.Members();
    case Targeting::AllAlly: return own.Members();
    // The amount is taken as it is here, so 0 picks nobody, whereas the closest and furthest
    // targetings pick at least one.
    case Targeting::LowestHPEnemy: return First(MostHurtFirst(other.Members()), amount);
    case Targeting::LowestHPAlly: return First(MostHurtFirst(own.Members()), amount);
    }
    return {};
}

void FightManager::OnTurnStarted(Ref<ITurnEntity> entity) {
    if (entity.As<Hero>()) HandOver(_yourTurnKey, _allies);
}

void FightManager::OnTurnEnded(Ref<ITurnEntity> entity) {
    if (!entity.As<Hero>()) return;
    // Only for developers: the window test, which has nothing else to watch, counts the turns that the mouse played.
    if (PerGame<DevMode>().isOn) Log::Info("the hero's turn ends");
    // When the hero's turn has felled the last enemy, there is no side left to announce.
    if (!_enemies.IsEmpty()) HandOver(_enemyKey, _enemies);
}

void FightManager::HandOver(const TextKey& banner, const Side& side) {
    if (!IsInGameplay()) return;
    Singleton::Get<ViewManager>()->InformationPopup->Display(Translate(banner), BannerSeconds);
    // Block is dropped as its owner's side comes up, not when its turn ends, so it lasts through
    // the opponents' turn. Outside gameplay this is not reached, and the block stays.
    for (Character* fighter : side.Members()) fighter->Health->ResetBlocks();
}

}  // namespace Korvane
