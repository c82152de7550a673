/*
 * Carries out the combat steps of an effect tree: damage, block, healing, stacks of effects, stat
 * changes and answers to hits. Describe reads an action's settings, Play applies them to one
 * target, and ValueToString words them for a text. Amounts are drawn and multiplied by the stacks
 * in Play, and damage, healing and added effects then go through CombatHelper. Actions that leave
 * something on the target, such as a modifier, take it back in Cleanup.
 */
#include "game/effects/combat_actions.h"

#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/data/fields.h"
#include "engine/localization/number_text.h"
#include "framework/tools/digit_extension.h"
#include "game/combat/character.h"
#include "game/combat/health.h"
#include "game/effects/effect.h"
#include "game/effects/effectable.h"

namespace Korvane {

namespace {

std::string RoundedUp(float value) { return DigitExtension::Format(std::ceil(value)); }

// A fraction becomes a whole percentage and rounds up, so 0.125 gives 12.5 and shows as 13.
std::string Percent(float fraction) { return LocalizePercent(RoundedUp(fraction * 100)); }

/// What multiplying the block by `factor` adds to it.
float BlockGrowth(const Health& health, float factor) { return std::ceil(factor * health.Block() - health.Block()); }

void DescribeRange(Fields& f, bool& randomize, Vec2& range) {
    f("randomize", randomize);
    f("random", range);
    if (range.x > range.y) f.Error("random", "a range is written [min, max]");
}

}  // namespace

void AmountAction::DescribeAmount(Fields& f, std::string_view key) {
    TargetedAction::Describe(f);
    f(key, _amount);
    DescribeRange(f, _randomize, _random);
}

// With randomize on, each call draws anew, so a caller that needs the same number twice has to
// keep the first result.
float AmountAction::Value() const { return _randomize ? Random::Range(_random.x, _random.y) : _amount; }

void HitRules::Describe(Fields& f) {
    std::vector<CombatHelper::Ignore> skipped;
    f("damageType", damageType);
    f("scaling", scaling);
    f("ignore", skipped);
    f("canCrit", canCrit);
    for (const CombatHelper::Ignore step : skipped) ignore = ignore | step;
}

// Any stacks are already counted in baseAmount. CalculDamage works from the dealer first, and its
// result goes to Damage together with the steps to ignore.
void HitRules::Deal(Character& dealer, Character& target, float baseAmount) const {
    const float damage = CombatHelper::CalculDamage(dealer, baseAmount, damageType, scaling);
    CombatHelper::Damage(dealer, target, damage, ignore, damageType, canCrit);
}

void DamageAction::Describe(Fields& f) {
    DescribeAmount(f, "damage");
    _rules.Describe(f);
}

Routine DamageAction::Play(SharedEffectData data, Ref<Character> target) {
    _rules.Deal(*data->Source, *target, Amount(*data));
    co_await NextFrame();
}

std::string DamageAction::ValueToString(const Character* character) const {
    // With Health scaling the amount is a fraction, so it is shown as a percentage and no damage
    // is computed: 0.25 reads as 25.
    if (_rules.scaling == CombatHelper::Scaling::Health) return Percent(_amount);
    // Uses the same CalculDamage call as Deal, so the text follows the dealer's present state;
    // with no character the bare amount is shown.
    const auto shown = [&](float amount) {
        return DigitExtension::Format(
            character ? CombatHelper::CalculDamage(*character, amount, _rules.damageType, _rules.scaling) : amount);
    };
    return _randomize ? LocalizeRange(shown(_random.x), shown(_random.y)) : shown(_amount);
}

void BlockAction::Describe(Fields& f) {
    DescribeAmount(f, "amount");
    f("type", _type);
}

Routine BlockAction::Play(SharedEffectData data, Ref<Character> target) {
    const float amount = Amount(*data);
    Health& health = *target->Health;
    // Only Add passes through CalculBlock. Keep raises the allowance and leaves the block itself
    // alone, and Empty ignores the amount.
    switch (_type) {
    case ActionType_e::Add: health.AddBlock(CombatHelper::CalculBlock(*target, amount)); break;
    case ActionType_e::Remove: health.RemoveBlock(std::ceil(amount)); break;
    // The stacks are already in the factor. With 10 block, a factor of 1.5 and one stack adds 5;
    // two stacks make it 3 and add 20.
    case ActionType_e::Multiply: health.AddBlock(BlockGrowth(health, amount)); break;
    case ActionType_e::Keep: health.SetKeepableBlock(health.KeepableBlock() + CeilToInt(amount)); break;
    case ActionType_e::Empty: health.SetBlock(0); break;
    }
    co_await NextFrame();
}

std::string BlockAction::ValueToString(const Character* character) const {
    if (_type == ActionType_e::Empty) return "";
    if (_type == ActionType_e::Remove || _type == ActionType_e::Keep) return RoundedUp(_amount);
    if (!character) return DigitExtension::Format(_amount);
    return DigitExtension::Format(_type == ActionType_e::Add ? CombatHelper::CalculBlock(*character, _amount)
                                                             : BlockGrowth(*character->Health, _amount));
}

void HealAction::Describe(Fields& f) {
    DescribeAmount(f, "value");
    f("type", _type);
}

Routine HealAction::Play(SharedEffectData data, Ref<Character> target) {
    // The amount counts in this unit. For PercentageHP with 80 maximum health, a value of 0.25 and
    // two stacks give 0.5 * 80 = 40 points.
    const float unit = _type == Type::PercentageHP          ? target->Health->MaxValue()
                       : _type == Type::PercentageCurrentHP ? target->Health->Value()
                                                            : 1;
    CombatHelper::Heal(*target, Amount(*data) * unit);
    co_await NextFrame();
}

std::string HealAction::ValueToString(const Character*) const {
    const auto shown = _type == Type::Flat ? RoundedUp : Percent;
    return _randomize ? LocalizeRange(shown(_random.x), shown(_random.y)) : shown(_amount);
}

void BuffAction::Describe(Fields& f) {
    TargetedAction::Describe(f);
    f("actionType", _actionType);
    f("effect", _effect, Template);
    f("stack", _stack);
    DescribeRange(f, _randomize, _random);
}

int BuffAction::DrawStack() const {
    return _randomize ? Random::Range(RoundToInt(_random.x), RoundToInt(_random.y)) : _stack;
}

Routine BuffAction::Play(SharedEffectData data, Ref<Character> target) {
    // Drawn once per target, then multiplied by the stacks of the play: a draw of 2 with 3 stacks
    // gives 6. Multiply uses that product as its factor.
    const int stack = DrawStack() * data->Stack;
    switch (_actionType) {
    case ActionType_e::Add: CombatHelper::AddEffect(*data->Source, *target, _effect, stack); break;
    case ActionType_e::Remove: CombatHelper::RemoveEffect(*data->Source, *target, _effect, stack); break;
    case ActionType_e::Multiply:
        target->Effectable().MultiplyEffectStack(_effect->GUID, static_cast<float>(stack));
        break;
    }
    co_await NextFrame();
}

std::string BuffAction::ValueToString(const Character*) const { return DigitExtension::Format(_stack); }

void BuffAction::Foresee(Character& self, const Object& lender) const {
    if (_actionType != ActionType_e::Add || _randomize || !IsAimedAtSelf()) return;
    // How many stacks the effect's start will run for anew, as `Effectable::AddEffect` adds them.
    const Ref<Effect> held = self.Effectable().Find(_effect->GUID);
    // Holding 2 and adding 3, a restart swaps the modifiers for 2 with ones for 5, a gain of 3;
    // without a restart the start does not run again, so nothing is gained. Overriding 5 stacks
    // with 3 gives -2, since the old modifiers go. Otherwise a second copy counts in full.
    const int stack = !held               ? _stack
                      : held->Stackable   ? (held->RestartOnApply ? _stack : 0)
                      : held->Overridable ? _stack - held->Stack()
                                          : _stack;
    const Ref<SceneObject> start = _effect->Owner().Find("Start");
    if (stack == 0 || !start) return;
    for (const Ref<StatModifierAction>& change : start->GetAllInChildren<StatModifierAction>(SceneObject::Search::All))
        change->Foresee(self.Stats, stack, lender);
}

Routine CancelAction::Play(SharedEffectData data, Ref<Character> target) {
    target->SetCanLaunchAction(data->Stack);
    co_await NextFrame();
}

void CancelAction::Cleanup(const EffectData&, Character& target) { target.SetCanLaunchAction(0); }

void StatModifierAction::Describe(Fields& f) {
    TargetedAction::Describe(f);
    f("statType", _statType, Required);
    f("modifierType", _modifierType);
    f("value", _value);
}

Routine StatModifierAction::Play(SharedEffectData data, Ref<Character> target) {
    const float value = _value * static_cast<float>(data->Stack);
    // Passing this marks the modifier as the action's own, which is how Cleanup finds it. Its
    // value is fixed here: a later change of stacks leaves it alone until the tree restarts.
    target->Stats.AddModifier(_statType, std::make_shared<StatModifier>(value, _modifierType, this));
    co_await NextFrame();
}

void StatModifierAction::Cleanup(const EffectData&, Character& target) {
    target.Stats.RemoveModifiers(_statType, this);
}

std::string StatModifierAction::ValueToString(const Character*) const { return LocalizeNumber(ToString(_value)); }

void StatModifierAction::Foresee(Stats& stats, int stack, const Object& lender) const {
    if (!IsAimedAtSelf()) return;
    // The source is lender and not this, so Cleanup does not take the loan back; it has to be
    // removed by lender.
    stats.Get(_statType).AddModifier(
        std::make_shared<StatModifier>(_value * static_cast<float>(stack), _modifierType, &lender));
}

void DamageCounterAction::Describe(Fields& f) {
    CounterAction::Describe(f);
    f("percentage", _percentage, NonNegative);
    _rules.Describe(f);
}

void DamageCounterAction::Counter(Character& attacker, float damage) {
    _rules.Deal(*_data->Source, attacker, _percentage * damage);
}

void EffectOnHitAction::Describe(Fields& f) {
    OnHitAction::Describe(f);
    f("effect", _effect, Template);
    f("amount", _amount);
}

void EffectOnHitAction::OnHit(Character& dealer, Character& target, float) {
    // A fighter's hit on itself adds nothing. The stacks are read at the time of the hit, so they
    // follow the record.
    if (&dealer != &target) CombatHelper::AddEffect(dealer, target, _effect, _amount * _data->Stack);
}

void FluffAction::Describe(Fields& f) {
    f("damageEffect", _damageEffect);
    f("sequence", _sequence);
    f("baseDMG", _baseDMG);
}

Routine FluffAction::Play(SharedEffectData data) {
    // The sum replaces the amount held by that action, so its own setting does not count here and
    // nothing builds up from play to play.
    _damageEffect->SetValue(static_cast<float>(Damage + _baseDMG));
    if (_damageEffect->Value() > 0) {
        co_await PlaySequence(data);
    } else {
        co_await NextFrame();
    }
}

Routine FluffAction::PlaySequence(SharedEffectData data) {
    for (const Ref<EffectAction>& action : _sequence) co_await action->Play(data);
}

}  // namespace Korvane
