/*
 * Turns a talent's settings into a modifier on one stat of the track's data, and that stat's total
 * into the text of its step. `Refusal` is the check to make beforehand, as applying and formatting
 * both count on data of the right kind.
 */
#include "game/talents/talent.h"

#include <fmt/format.h>

#include "engine/data/fields.h"
#include "framework/tools/digit_extension.h"

namespace Korvane {

void PlayerTalent::Describe(Fields& f) {
    StatModifierBuilder::Describe(f);
    f("isPercentage", _isPercentage);
}

void PlayerTalent::Apply(Talents::Data& data) {
    // The reference cast throws `std::bad_cast` on data of another kind, where `Refusal` gets a
    // null pointer and answers with a reason.
    dynamic_cast<TalentData&>(data).Stats.AddModifier(StatType, Build(this));
}

std::string PlayerTalent::ToString(const Talents::Data& data) const {
    const float value = dynamic_cast<const TalentData&>(data).Stats[StatType];
    // A total of 0.06 is formatted as 6 for a percentage and as 0.06 otherwise.
    return DigitExtension::Format(_isPercentage ? value * 100 : value);
}

std::optional<std::string> PlayerTalent::Refusal(const Talents::Data& data) const {
    const auto* talents = dynamic_cast<const TalentData*>(&data);
    if (!talents) return "acts on the player's talents only";
    if (talents->Stats.StatDictionnary.Contains(StatType)) return std::nullopt;
    return fmt::format("raises {}, which the track's table does not hold", NameOf(StatType));
}

void TalentSO::Describe(Fields& f) {
    f("Name", Name, NotEmpty);
    f("Icon", Icon, Required);
    f("DescriptionFormat", DescriptionFormat, NotEmpty);
    f("Behaviour", Behaviour, Required);
}

std::string TalentSO::GetDescription(const Talents::Data& data) const {
    return Translate(DescriptionFormat, Behaviour->ToString(data));
}

}  // namespace Korvane
