#include "game/talents/talent.h"

#include "engine/data/fields.h"
#include "framework/tools/digit_extension.h"

namespace Korvane {

void PlayerTalent::Describe(Fields& f) {
    StatModifierBuilder::Describe(f);
    f("isPercentage", _isPercentage);
}

void PlayerTalent::Apply(Talents::Data& data) {
    dynamic_cast<TalentData&>(data).Stats.AddModifier(StatType, Build(this));
}

std::string PlayerTalent::ToString(const Talents::Data& data) const {
    const float value = dynamic_cast<const TalentData&>(data).Stats[StatType];
    return DigitExtension::Format(_isPercentage ? value * 100 : value);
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
