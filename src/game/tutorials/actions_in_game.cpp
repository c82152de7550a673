/*
 * Steps of a tutorial that either change something in the running game or wait for something to
 * happen in it. Those that change something do it at once and finish a frame later. Those that
 * wait add handlers to a manager's events, suspend in `Wait` until a handler calls `Complete`, and
 * then take the handlers off in `Clear`. `Launch` counts on the managers being there, while
 * `Clear` looks them up again and passes over one that is gone.
 */
#include "game/tutorials/actions_in_game.h"

#include <algorithm>

#include "engine/core/collections.h"
#include "engine/data/fields.h"
#include "engine/tweens/tweens.h"
#include "framework/tools/singleton.h"
#include "game/claw/claw.h"
#include "game/claw/claw_manager.h"
#include "game/claw/claw_spawner.h"
#include "game/claw/item_manager.h"
#include "game/claw/mox_item.h"
#include "game/combat/enemy.h"
#include "game/combat/fight_manager.h"
#include "game/combat/hero.h"
#include "game/economy/reward.h"
#include "game/hud/cta_view.h"
#include "game/run/game_manager.h"
#include "game/run/level_manager.h"
#include "game/run/player.h"
#include "game/run/turn_manager.h"
#include "game/run/wave_manager.h"

namespace Korvane::Tutorials {
namespace {

constexpr float TryAgainSeconds = 1;

void Show(const Ref<SceneObject>& hint, bool shown) {
    if (hint) hint->SetActive(shown);
}

}  // namespace

void SetItemToSpawn::Describe(Fields& f) { f("items", _items, NotEmpty, Template); }

Routine SetItemToSpawn::Launch() {
    Singleton::Get<ItemManager>()->SetItemsToSpawn(_items);
    co_await NextFrame();
}

void WaitBattle::Describe(Fields& f) { f("type", _type); }

Routine WaitBattle::Launch() {
    FightManager& fight = *Singleton::Get<FightManager>();
    (_type == Type::Start ? fight.onBattleStart : fight.onBattleEnded).Add(this, &WaitBattle::OnBattle);
    co_await Wait();
    Clear();
}

// `Launch` adds the handler to one of the two events; taking it off both saves asking which.
void WaitBattle::Clear() {
    if (const Ref<FightManager> fight = Singleton::Get<FightManager>()) {
        fight->onBattleStart.Remove(this, &WaitBattle::OnBattle);
        fight->onBattleEnded.Remove(this, &WaitBattle::OnBattle);
    }
}

void WaitTurn::Describe(Fields& f) {
    f("type", _type);
    f("target", _target);
}

Routine WaitTurn::Launch() {
    TurnManager& turns = *Singleton::Get<TurnManager>();
    (_type == Type::Start ? turns.onTurnStarted : turns.onTurnEnded).Add(this, &WaitTurn::OnTurn);
    co_await Wait();
    Clear();
}

void WaitTurn::Clear() {
    if (const Ref<TurnManager> turns = Singleton::Get<TurnManager>()) {
        turns->onTurnStarted.Remove(this, &WaitTurn::OnTurn);
        turns->onTurnEnded.Remove(this, &WaitTurn::OnTurn);
    }
}

void WaitTurn::OnTurn(Ref<ITurnEntity> entity) {
    // The event tells of a turn on either side, so the entity's class decides whose it is. A turn
    // of the other side leaves the step waiting.
    const bool isTarget = _target == Target::Player ? entity.As<Hero>() != nullptr : entity.As<Enemy>() != nullptr;
    if (isTarget) Complete();
}

void SetInput::Describe(Fields& f) { f("value", _value); }

Routine SetInput::Launch() {
    PlayerInput::SetControllable(_value);
    co_await NextFrame();
}

void ControlClaw::Describe(Fields& f) {
    f("tapInfo", _tapInfo, Optional);
    f("releaseInfo", _releaseInfo, Optional);
    f("tryAgain", _tryAgain, Optional);
    f("wrongCatch", _wrongCatch, Optional);
    f("itemsToValidate", _itemsToValidate, NotEmpty, Template);
}

// Lets the player work the claw until one of the wanted items enters the pipeline. Two events
// judge a try: an item's entry either completes the step or marks a wrong catch, and a change of
// the main claw ends the try, picks the hint and spawns the next claw.
Routine ControlClaw::Launch() {
    // A mark left by an earlier launch would make the first empty try look like a wrong catch.
    _caughtOther = false;
    Show(_tapInfo, true);
    Show(_tryAgain, false);
    Show(_wrongCatch, false);
    Show(_releaseInfo, false);
    PlayerInput::SetControllable(true);
    PlayerInput::onInputChanged().Add(this, &ControlClaw::OnInput);
    Singleton::Get<ItemManager>()->onItemEnteredPipeline.Add(this, &ControlClaw::OnItemEnteredPipeline);
    Singleton::Get<ClawManager>()->onMainClawChanged.Add(this, &ControlClaw::OnMainClawChanged);
    PlayerInput::SetCancelClick(true);
    co_await Wait();
    Clear();
}

void ControlClaw::Clear() {
    // A pending hint would show over whatever comes next.
    _retry.Kill();
    PlayerInput::SetCancelClick(false);
    PlayerInput::onInputChanged().Remove(this, &ControlClaw::OnInput);
    if (const Ref<ItemManager> items = Singleton::Get<ItemManager>()) {
        items->onItemEnteredPipeline.Remove(this, &ControlClaw::OnItemEnteredPipeline);
    }
    if (const Ref<ClawManager> claws = Singleton::Get<ClawManager>()) {
        // The handler goes before the claws do: should despawning change the main claw,
        // `OnMainClawChanged` would spawn another one.
        claws->onMainClawChanged.Remove(this, &ControlClaw::OnMainClawChanged);
        claws->DespawnAllClaws();
    }
    Show(_tapInfo, false);
    Show(_tryAgain, false);
    Show(_wrongCatch, false);
    Show(_releaseInfo, false);
}

// The hints follow the press: while it lasts the release hint is shown, and the tap hint comes
// back only after a failed try.
void ControlClaw::OnInput(PlayerInput::State state, Vec2) {
    if (state == PlayerInput::State::Began) {
        Show(_tapInfo, false);
        Show(_releaseInfo, true);
    } else if (state == PlayerInput::State::Ended) {
        Show(_releaseInfo, false);
    }
}

void ControlClaw::OnItemEnteredPipeline(Ref<MoxItem> item) {
    if (!item) return;
    // The list holds templates, and the item in play is an instance, so it is compared by its
    // prefab.
    if (Contains(_itemsToValidate, item->Prefab)) {
        Complete();
    } else {
        // Only noted here, since the claw may still bring a wanted item in the same try. The hint
        // is chosen when the main claw changes.
        _caughtOther = true;
    }
}

void ControlClaw::OnMainClawChanged(Ref<Claw>) {
    // No new try is set up on the way home.
    if (Singleton::Get<GameManager>()->IsReturningHome) return;
    const Ref<ClawSpawner> spawner = Singleton::Get<ClawManager>()->MachineSpawner;
    const std::vector<Ref<Claw>>& clawList = Singleton::Get<Player>()->ClawMachines;
    if (!spawner || clawList.empty()) return;
    spawner->Spawn(clawList.front());
    // One of two hints is chosen. After a wrong item it is `_wrongCatch`, if the step has one;
    // after an empty try, or without that hint, it is `_tryAgain`.
    const bool wrongCatch = _caughtOther && _wrongCatch;
    // The mark counts for one try, so the next one starts without it.
    _caughtOther = false;
    Show(_wrongCatch, wrongCatch);
    Show(_tryAgain, !wrongCatch);
    Show(_tapInfo, false);
    // When a second try fails within the delay, the wait starts anew, or the first delay would cut
    // the new hint short.
    _retry.Kill();
    _retry = Tweens::Delay(this, TryAgainSeconds, [this] { ShowTapInfo(); }).OnRealTime();
}

void ControlClaw::ShowTapInfo() {
    Show(_tapInfo, true);
    Show(_tryAgain, false);
    Show(_wrongCatch, false);
}

Routine LockCTA::Launch() {
    // The routine ends while the view stays hidden. It is `Clear` that shows it again, so the lock
    // lasts until that is called.
    Singleton::Get<CTAView>()->Owner().SetActive(false);
    co_await NextFrame();
}

void LockCTA::Clear() {
    if (const Ref<CTAView> cta = Singleton::Get<CTAView>()) cta->Owner().SetActive(true);
}

void WaitForState::Describe(Fields& f) { f("state", _state); }

Routine WaitForState::Launch() {
    GameStateMachine& states = *Singleton::Get<GameStateMachine>();
    // A state that is already current raises no change, and waiting for one could hold the
    // tutorial up for good.
    if (states.CurrentState() == _state) co_return;
    states.onStateChanged.Add(this, &WaitForState::OnStateChanged);
    co_await Wait();
    Clear();
}

void WaitForState::Clear() {
    if (const Ref<GameStateMachine> states = Singleton::Get<GameStateMachine>()) {
        states->onStateChanged.Remove(this, &WaitForState::OnStateChanged);
    }
}

void WaitForState::OnStateChanged() {
    // The event carries no state, so the current one is read. Passing through other states leaves
    // the step waiting.
    if (Singleton::Get<GameStateMachine>()->CurrentState() == _state) Complete();
}

void AddRewards::Describe(Fields& f) { f("rewards", _rewards, NotEmpty); }

Routine AddRewards::Launch() {
    std::vector<std::shared_ptr<Reward>>& rewards = Singleton::Get<LevelManager>()->Rewards;
    // The level's list gets the same reward objects, not copies, behind those it already has.
    // Launching the step twice adds them twice.
    rewards.insert(rewards.end(), _rewards.begin(), _rewards.end());
    co_await NextFrame();
}

// A lost level ends the wait just as a won one does.
Routine WaitForEndOfLevel::Launch() {
    LevelManager& levels = *Singleton::Get<LevelManager>();
    levels.onLevelFailed.Add(this, &WaitForEndOfLevel::OnEnd);
    levels.onLevelCompleted.Add(this, &WaitForEndOfLevel::OnEnd);
    co_await Wait();
    Clear();
}

void WaitForEndOfLevel::Clear() {
    if (const Ref<LevelManager> levels = Singleton::Get<LevelManager>()) {
        levels->onLevelFailed.Remove(this, &WaitForEndOfLevel::OnEnd);
        levels->onLevelCompleted.Remove(this, &WaitForEndOfLevel::OnEnd);
    }
}

void WaitForWaveCompletion::Describe(Fields& f) { f("waves", _waves, NonNegative); }

// The number is looked at when a wave starts or ends, not at launch, so a step launched with
// enough waves behind it completes at the next of these events.
Routine WaitForWaveCompletion::Launch() {
    WaveManager& waves = *Singleton::Get<WaveManager>();
    waves.onWaveEnded.Add(this, &WaitForWaveCompletion::OnWave);
    waves.onWaveStarted.Add(this, &WaitForWaveCompletion::OnWave);
    co_await Wait();
    Clear();
}

void WaitForWaveCompletion::Clear() {
    if (const Ref<WaveManager> waves = Singleton::Get<WaveManager>()) {
        waves->onWaveEnded.Remove(this, &WaitForWaveCompletion::OnWave);
        waves->onWaveStarted.Remove(this, &WaitForWaveCompletion::OnWave);
    }
}

void WaitForWaveCompletion::OnWave() {
    // With `_waves` at 3, a `FightWave` of 2 keeps the step waiting, and 3 or more completes it.
    if (Singleton::Get<WaveManager>()->FightWave() >= _waves) Complete();
}

}  // namespace Korvane::Tutorials
