#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

/// The pieces between the separators, empty ones included. They point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);

std::string_view Trim(std::string_view text);

}  // namespace Engine
