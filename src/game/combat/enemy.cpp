/*
 * Runs an enemy from its spawn to its death or return to the pool. When the hero's turn begins it
 * picks the next multi-action that can run and shows one icon per action; in its own turn it plays
 * them in order and removes the icons from the front. The icons still waiting therefore always
 * belong to the last actions of the list, and stat changes refresh them. Cancelling, on death, on
 * disabling or on the hero's defeat, stops the routines and forgets the chosen multi-action.
 */
#include "game/combat/enemy.h"

#include "engine/data/fields.h"
#include "engine/scene/pool.h"
#include "engine/tweens/tweens.h"
#include "framework/tools/singleton.h"
#include "game/combat/character.h"
#include "game/combat/enemy_action_sequencer.h"
#include "game/combat/fight_manager.h"
#include "game/combat/health.h"
#include "game/combat/hero.h"
#include "game/hud/action_view.h"
#include "game/hud/currency_dropper.h"
#include "game/run/level_difficulty_multiplier.h"

namespace Korvane {

namespace {

constexpr float WindUpSeconds = 0.35f;
constexpr float PauseSeconds = 0.5f;
constexpr float PlayedIconSeconds = 0.5f;
constexpr float DroppedIconSeconds = 0.1f;
constexpr double OneShotGoldFactor = 1.5;
constexpr Vec2 OneShotOffset{0, 0.5f};

}  // namespace

void MultiAction_s::Read(Fields& fields, const DataNode& node) { fields.Read(node, Actions); }

// One action that cannot run rules out the whole multi-action. An empty list can run, and makes a
// turn in which nothing is played.
bool MultiAction_s::CanRun() const {
    return std::all_of(Actions.begin(), Actions.end(),
                       [](const EnemyActionSequencer* action) { return action->CanRun(); });
}

void Enemy::Describe(Fields& f) {
    f("Name", Name, NotEmpty);
    f("localizationKey", _localizationKey, Required);
    f("Icon", Icon, Required);
    f("goldsOnDeath", _goldsOnDeath, NonNegative);
    f("Character", Character);
    f("currencyDropper", _currencyDropper);
    f("oneShotVFX", _oneShotVFX, Template);
    f("actions", _actions);
    f("actionView", _actionView, Template);
    f("actionContainer", _actionContainer);
}

std::vector<Ref<EnemyActionSequencer>> Enemy::CurrentActions() const {
    return _currentAction ? _currentAction->Actions : std::vector<Ref<EnemyActionSequencer>>();
}

void Enemy::OnWake() {
    Character->Health->onDeath.Add(this, &Enemy::OnDeath);
    Character->Stats.onStatChanged.Add(this, &Enemy::OnStatChanged);
    for (const MultiAction_s& multiAction : _actions) {
        for (EnemyActionSequencer* action : multiAction.Actions) action->Initialize(*Character);
    }
}

// Starts each life in the pool afresh: the cycle begins at the first multi-action, and the fighter
// enlists again. `OnDisable` undoes the enlisting and the listener, or the next life would add
// them twice.
void Enemy::OnEnable() {
    _actionIndex = 0;
    OneShotable = true;
    const Ref<FightManager> fight = Singleton::Get<FightManager>();
    fight->AddEnemy(*Character);
    fight->onHeroDefeated.Add(this, &Enemy::Cancel);
    StartRoutine(ApplyDifficulty());
}

void Enemy::OnDisable() {
    if (const Ref<FightManager> fight = Singleton::Get<FightManager>()) {
        fight->onHeroDefeated.RemoveAll(this);
        // Unlike `RemoveEnemy`, this raises no defeat event, so an enemy that merely leaves the
        // stage does not win the battle for the hero.
        fight->Withdraw(*Character);
    }
    Tweens::Kill(Owner());
    Cancel();
}

Routine Enemy::ApplyDifficulty() {
    co_await EndOfFrame();
    const Ref<LevelDifficultyMultiplier> difficulty = Singleton::Get<LevelDifficultyMultiplier>();
    const auto modify = [this](StatType stat, StatModType type, float value) {
        Character->Stats.AddModifier(stat, std::make_shared<StatModifier>(value, type));
    };
    modify(StatType::MaxHealth, StatModType::PercentMult, difficulty->GetHPMultiplier());
    modify(StatType::DamageMultiplier, StatModType::PercentMult, difficulty->GetDMGMultiplier());
    modify(StatType::BlockMultiplier, StatModType::Flat, difficulty->GetBlockMultiplier());
    // Must follow the modifiers, since it reads the maximum health from the stats and fills the
    // health up to it.
    Character->Initialize();
}

void Enemy::WaitForTurn(Ref<ITurnEntity> entity) {
    if (!entity.As<Hero>()) return;
    // Fixed for the whole hero's turn. An enemy at full health now still pays the bonus if several
    // hits fell it this turn; one that starts the turn hurt does not.
    OneShotable = Character->Health->IsFullLife();
    DropIcons();
    _currentAction = ChooseAction();
    Announce();
}

// Tries each multi-action at most once, going on from where the last choice stopped. With three of
// them and the index at 4, it tries 1, then 2, then 0; if 2 is chosen, the index stands at 6 and
// the next turn starts at 0. An empty list gives null without reaching the modulo. The result
// points into `_actions`, which must not change while it is in use.
const MultiAction_s* Enemy::ChooseAction() {
    for (int tries = Count(_actions); tries > 0; --tries) {
        const MultiAction_s& next = _actions[_actionIndex++ % Count(_actions)];
        if (next.CanRun()) return &next;
    }
    return nullptr;
}

void Enemy::Announce() {
    for (size_t i = 0; i < CurrentActions().size(); ++i)
        _actionViews.emplace_back(Pool::Spawn(_actionView, _actionContainer));
    ShowSigns();
}

// A sign tells what its move will do when it plays: with the fighter's stats as they stand, and with what the moves
// played before it in the same turn will have given the fighter. A change of the stats, such as a weakness that the
// hero inflicts or a boost that has just played, shows anew on the signs still waiting.
void Enemy::ShowSigns() {
    const std::vector<Ref<EnemyActionSequencer>> actions = CurrentActions();
    // Keeps the unsigned subtraction below from wrapping round.
    if (_actionViews.size() > actions.size()) return;
    // Played icons have left the front, so with 3 actions and 2 icons left, icon 0 belongs to
    // action 1.
    const size_t first = actions.size() - _actionViews.size();
    const Object lender;
    for (size_t i = 0; i < _actionViews.size(); ++i) {
        // Announcing comes before foreseeing, so that a move's own gains show only on the signs
        // after it.
        actions[first + i]->Announce(*_actionViews[i]);
        actions[first + i]->Foresee(*Character, lender);
    }
    // Takes back all that was lent. The modifiers are recognised by the address of `lender`, so
    // this has to happen before it goes out of scope.
    for (const auto& [type, stat] : Character->Stats.StatDictionnary) stat->RemoveAllModifiersFromSource(&lender);
}

void Enemy::PlayNextIcon() {
    if (_actionViews.empty()) return;
    _actionViews.front()->Play();
    Pool::DespawnAfter(_actionViews.front()->Owner(), PlayedIconSeconds);
    // The icon leaves the queue at once, though it stays on screen a little longer, so `ShowSigns`
    // no longer counts it as waiting.
    _actionViews.pop_front();
}

void Enemy::DropIcons() {
    for (const ActionView* view : std::exchange(_actionViews, {}))
        Pool::DespawnAfter(view->Owner(), DroppedIconSeconds);
}

void Enemy::PlayTurn(Callback onComplete) {
    // The turn must still be reported as complete, or whoever waits for the callback would wait
    // on.
    if (!_currentAction) return onComplete();
    StartRoutine(PlayActions(std::move(onComplete)));
}

Routine Enemy::PlayActions(Callback onComplete) {
    Character->Health->ResetBlocks();
    const SharedEffectData data = EffectData::Make(Character, Character);
    // A copy, so the loop does not depend on `_currentAction` staying set.
    const std::vector<Ref<EnemyActionSequencer>> actions = CurrentActions();
    co_await Seconds(WindUpSeconds);

    const Ref<FightManager> fight = Singleton::Get<FightManager>();
    for (int i = 0; i < Count(actions); ++i) {
        const bool isLast = i == Count(actions) - 1;
        // The start and end events are raised for each action in the list, including one that
        // turns out to be blocked or unable to run.
        fight->onActionStarted.Raise(Character);
        co_await PlayAction(actions[i], data, isLast);
        fight->onActionEnded.Raise(Character);
        if (!isLast) co_await Seconds(PauseSeconds);
    }
    onComplete();
}

Routine Enemy::PlayAction(Ref<EnemyActionSequencer> action, SharedEffectData data, bool isLast) {
    // Asked again because an earlier move of this turn may have changed the answer: a `RunOnce`
    // action listed twice plays only the first time.
    if (action->CanRun()) {
        PlayNextIcon();
        if (Character->CanLaunchAction()) {
            co_await action->Play(data);
        } else {
            Character->OnActionBlocked();
            // The pause between actions does not follow the last one, so a blocked last action
            // waits here to give its message time.
            if (isLast) co_await Seconds(PauseSeconds);
        }
    }
    co_await NextFrame();
}

void Enemy::Cancel() {
    StopAllRoutines();
    DropIcons();
    // Has to come before the reset below, since `CurrentActions` reads `_currentAction`.
    for (EnemyActionSequencer* action : CurrentActions()) action->Cancel();
    _currentAction = nullptr;
}

// Cancels first, so that a dying enemy plays nothing more. `OneShotable` still holds what was
// found when the hero's turn began; if true, 10 gold become 15.
void Enemy::OnDeath() {
    Cancel();
    Singleton::Get<FightManager>()->RemoveEnemy(*Character);
    if (OneShotable) Pool::Spawn(_oneShotVFX, nullptr, {Character->Owner().Position() + OneShotOffset});
    _currencyDropper->Drop(_goldsOnDeath * (OneShotable ? OneShotGoldFactor : 1), OneShotable);
}

}  // namespace Korvane
