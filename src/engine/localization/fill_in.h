#pragma once

#include <array>
#include <set>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/strings.h"
#include "engine/localization/number_text.h"

namespace Engine {

/// How a text or a number reads inside another text, which the player reads: decimals in the marks of the language.
template <class Value>
std::string AsText(const Value& value) {
    if constexpr (std::is_integral_v<Value>) {
        return std::to_string(value);
    } else if constexpr (std::is_floating_point_v<Value>) {
        return LocalizeNumber(ToString(value));
    } else {
        return std::string(value);
    }
}

/// Replaces `{0}`, `{1}`... in `format` with `values`; `{{` and `}}` stand for braces. A placeholder followed by "%" is
/// a percentage, written as the language in use writes one: "{0}%" gives "25%" in English and "25 %" in French.
///
/// Formats come from data, so this never fails: a placeholder without a value, or a stray brace, stays as written.
std::string FillInAll(std::string_view format, std::span<const std::string> values);

/// `FillIn("{0}/{1}", health, max)`.
template <class... Values>
std::string FillIn(std::string_view format, const Values&... values) {
    return FillInAll(format, std::array<std::string, sizeof...(Values)>{AsText(values)...});
}

/// The numbers of the placeholders in `format`.
std::set<size_t> PlaceholdersOf(std::string_view format);

}  // namespace Engine
