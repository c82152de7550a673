#include "engine/core/strings.h"

#include <fmt/core.h>

namespace Engine {

std::string ToString(float value) { return value == 0 ? "0" : fmt::format("{}", value); }
std::string ToString(double value) { return value == 0 ? "0" : fmt::format("{}", value); }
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
