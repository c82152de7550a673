#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/portable.h"

namespace Engine {

/// The fewest digits that read back as the same number, written out in full: "3", "0.1", "0.0000001", never "1e-07",
/// never "-0", never by the locale. A float keeps its own digits: 16.8f gives "16.8", and widened to a double it would
/// give "16.799999237060547".
std::string ToString(float value);
std::string ToString(double value);
std::string ToString(int value);

/// The number that the whole of `text` spells, if it does.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number value{};
    const char* last = text.data() + text.size();
    std::from_chars_result read;
    // NOLINTNEXTLINE(bugprone-branch-clone): the same call only where the library reads floats itself
    if constexpr (std::is_floating_point_v<Number>) {
        read = FromChars(text.data(), last, value);
    } else {
        read = std::from_chars(text.data(), last, value);
    }
    if (read.ec != std::errc() || read.ptr != last) return std::nullopt;
    return value;
}

/// The pieces between the separators, empty ones included. They point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);

std::string_view Trim(std::string_view text);

}  // namespace Engine
