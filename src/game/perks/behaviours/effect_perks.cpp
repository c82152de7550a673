/*
 * Gives or removes stacks of status effects in answer to combat events. The giving perks share
 * EffectDose, which holds the effect with its stack count and passes both to CombatHelper; they
 * differ in the event they wait for and in who receives the dose. Perks that listen to the
 * character itself do nothing in Apply and Clear when the data has none.
 */
#include "game/perks/behaviours/effect_perks.h"

#include "engine/data/fields.h"
#include "framework/tools/singleton.h"
#include "game/combat/character.h"
#include "game/combat/combat_helper.h"
#include "game/combat/fight_manager.h"
#include "game/combat/health.h"
#include "game/effects/effect.h"

namespace Korvane {

void EffectDose::Describe(Fields& f) {
    f("effect", _effect, Template);
    f("stack", _stack, Positive);
}

void EffectDose::Give(Character& dealer, Character& target) const {
    CombatHelper::AddEffect(dealer, target, _effect, _stack);
}

void AddEffectOnAtk::Describe(Fields& f) {
    // The dose reads from the same fields, so its keys stand beside onSelf and not in a nested
    // block.
    _dose.Describe(f);
    f("onSelf", _onSelf);
}

void AddEffectOnAtk::OnAttack(Character& dealer, Character& target, float) {
    if (&dealer != &target) _dose.Give(dealer, _onSelf ? dealer : target);
}

void AddEffectOnHitPerk::OnHit(Character& dealer, Character& target, float damage) {
    // A hit that does no damage, or one on oneself, gives nothing.
    if (damage > 0 && &dealer != &target) _dose.Give(dealer, dealer);
}

// Besides the attack itself, this listens to the hero's turn start through the base class and to
// the battle start; both set the counter back to zero.
void AddEffectOnFirstAtk::Apply(PerkData& data) {
    if (!data.Character) return;
    OnTurnStarted::Apply(data);
    _counter = 0;
    data.Character->onAttack.Add(this, &AddEffectOnFirstAtk::OnAttack);
    data.FightManager->onBattleStart.Add(this, &AddEffectOnFirstAtk::OnPlayerTurnStarted);
}

// Each event joined in Apply is left here, under the same condition on the character.
void AddEffectOnFirstAtk::Clear(PerkData& data) {
    if (!data.Character) return;
    OnTurnStarted::Clear(data);
    data.Character->onAttack.RemoveAll(this);
    data.FightManager->onBattleStart.RemoveAll(this);
}

void AddEffectOnFirstAtk::OnAttack(Character& dealer, Character&, float) {
    // The first attack raises the counter to 1, which shuts out later ones until the next reset.
    // The target is not looked at.
    if (_counter > 0) return;
    ++_counter;
    _dose.Give(dealer, dealer);
}

void AddEffectOnBattleStart::Describe(Fields& f) {
    f("onEnemies", _onEnemies);
    _dose.Describe(f);
}

void AddEffectOnBattleStart::OnBattleStart() {
    const Ref<Character> hero = PlayerCharacter();
    if (!hero) return;
    if (!_onEnemies) return _dose.Give(*hero, *hero);
    // The hero counts as the dealer even when the enemies receive the dose.
    for (const Ref<Character>& enemy : Singleton::Get<FightManager>()->Enemies()) _dose.Give(*hero, *enemy);
}

void AddEffectOnTakeDamage::OnTakeDamage(float, int) {
    if (const Ref<Character> hero = PlayerCharacter(); hero && hero->Health->Value() > 0) _dose.Give(*hero, *hero);
}

void ReduceEffectStack::Describe(Fields& f) {
    f("reduceAmount", _reduceAmount, Positive);
    f("effects", _effects, Template, NotEmpty);
}

void ReduceEffectStack::Apply(PerkData& data) {
    if (data.Character) data.Character->onAddEffect.Add(this, &ReduceEffectStack::OnAddEffect);
}

void ReduceEffectStack::Clear(PerkData& data) {
    if (data.Character) data.Character->onAddEffect.RemoveAll(this);
}

void ReduceEffectStack::OnAddEffect(Character&, Character&, Ref<Effect>& effect, int& stack) {
    // The stack is a reference, so the subtraction changes the caller's own number. Nothing is
    // clamped here: 3 stacks less 2 leave 1, but 1 less 2 gives -1.
    if (Contains(_effects, effect)) stack -= _reduceAmount;
}

void Vaccine::Describe(Fields& f) {
    f("effect", _effect, Template);
    f("amountToRemove", _amountToRemove, Positive);
}

void Vaccine::OnPlayerTurnEnded() {
    if (const Ref<Character> hero = PlayerCharacter())
        CombatHelper::RemoveEffect(*hero, *hero, _effect, _amountToRemove);
}

}  // namespace Korvane
