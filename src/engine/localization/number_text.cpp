#include "engine/localization/number_text.h"

#include "engine/core/per_game.h"
#include "engine/localization/fill_in.h"
#include "engine/localization/localization.h"

namespace Engine {

namespace {

std::string_view TextOr(std::string_view key, std::string_view english) {
    const std::string* text = PerGame<Localization>().Find(key);
    return text ? std::string_view(*text) : english;
}

}  // namespace

std::string LocalizeNumber(std::string_view number) {
    const std::string_view decimal = TextOr("number_decimal", ".");
    const std::string_view group = TextOr("number_group", ",");
    if (decimal == "." && group == ",") return std::string(number);
    std::string text;
    text.reserve(number.size() + 4);
    for (const char each : number) {
        if (each == '.') {
            text += decimal;
        } else if (each == ',') {
            text += group;
        } else {
            text += each;
        }
    }
    return text;
}

std::string LocalizePercent(std::string_view number) { return FillIn(TextOr("number_percent", "{0}%"), number); }

std::string LocalizeRange(std::string_view from, std::string_view to) {
    return FillIn(TextOr("number_range", "{0} to {1}"), from, to);
}

}  // namespace Engine
