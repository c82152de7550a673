#include "engine/core/strings.h"

#include <fmt/core.h>

namespace Engine {

namespace {

/// The number in `text`, the shortest form of its type, written without the exponent that very small and very large
/// numbers take: "1.5e-07" gives "0.00000015" and "1e+20" a 1 and 20 zeros. The digits stay those of the shortest form.
std::string WrittenOut(std::string text) {
    const size_t mark = text.find('e');
    if (mark == std::string::npos) return text;
    const std::string_view power(text.data() + mark + 1, text.size() - mark - 1);
    const int exponent = ParseNumber<int>(power.starts_with('+') ? power.substr(1) : power).value_or(0);

    const bool negative = text.starts_with('-');
    std::string digits = text.substr(negative ? 1 : 0, mark - (negative ? 1 : 0));
    size_t point = digits.find('.');
    if (point == std::string::npos)
        point = digits.size();
    else
        digits.erase(point, 1);

    const long before = static_cast<long>(point) + exponent;
    const auto count = static_cast<long>(digits.size());
    std::string result = negative ? "-" : "";
    if (before <= 0) {
        result += "0." + std::string(static_cast<size_t>(-before), '0') + digits;
    } else if (before >= count) {
        result += digits + std::string(static_cast<size_t>(before - count), '0');
    } else {
        result += digits.substr(0, static_cast<size_t>(before)) + '.' + digits.substr(static_cast<size_t>(before));
    }
    return result;
}

}  // namespace

// Formatted as the type itself: a float widened to a double would show the digits that it lacks.
std::string ToString(float value) { return value == 0 ? "0" : WrittenOut(fmt::format("{}", value)); }
std::string ToString(double value) { return value == 0 ? "0" : WrittenOut(fmt::format("{}", value)); }
std::string ToString(int value) { return std::to_string(value); }

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
        pieces.push_back(text.substr(0, end));
    }
    pieces.push_back(text);
    return pieces;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view Blanks = " \t\r\n";
    const size_t first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

}  // namespace Engine
