/*
 * Turns each value into its text for the given character, in list order, and hands the texts to
 * FillInAll to complete the format.
 */
#include "game/effects/effect_action.h"

#include "engine/localization/fill_in.h"

namespace Korvane {

std::string FillInValues(std::string_view format, const std::vector<Ref<IEffectValue>>& values,
                         const Character* character) {
    std::vector<std::string> texts;
    texts.reserve(values.size());
    for (const IEffectValue* value : values) texts.push_back(value->ValueToString(character));
    return FillInAll(format, texts);
}

}  // namespace Korvane
