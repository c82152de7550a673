/*
 * Rewrites numbers already formatted in English into the marks and patterns of the language in
 * use. Each function looks its pattern up again through `TextOr`, so nothing is kept between
 * calls. A price passes its amount through `LocalizeNumber`, while percentages and ranges insert
 * their text as it comes.
 */
#include "engine/localization/number_text.h"

#include "engine/core/per_game.h"
#include "engine/localization/fill_in.h"
#include "engine/localization/localization.h"

namespace Engine {

namespace {

// The result views the found string or `english` itself, so it must not outlive either.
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
    // One pass, so that a mark already written is not replaced again: with the two marks swapped,
    // "1,234.5" becomes "1.234,5".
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

std::string LocalizePercent(std::string_view number) {
    // Not through `FillIn`, which writes each "{0}%" through here.
    std::string text(TextOr("number_percent", "{0}%"));
    if (const size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, number);
    return text;
}

std::string LocalizePrice(std::string_view price) {
    if (!price.starts_with('$')) return std::string(price);
    return FillIn(TextOr("number_dollars", "${0}"), LocalizeNumber(price.substr(1)));
}

std::string LocalizeRange(std::string_view from, std::string_view to) {
    return FillIn(TextOr("number_range", "{0} to {1}"), from, to);
}

}  // namespace Engine
