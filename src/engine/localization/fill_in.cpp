/*
 * Scans a format once and rebuilds it with its placeholders replaced; filling in and listing
 * placeholders share this scan, so they agree on what a placeholder is.
 */
#include "engine/localization/fill_in.h"

#include <charconv>

namespace Engine {

namespace {

/// Copies `format`, with each placeholder replaced by what `replace` makes of its number and its spelling. A "%" right
/// after a placeholder belongs to its spelling.
template <class Replace>
std::string Expand(std::string_view format, Replace replace) {
    std::string result;
    const char* const end = format.data() + format.size();
    for (const char* at = format.data(); at != end;) {
        const std::string_view rest(at, end - at);
        if (rest.starts_with("{{") || rest.starts_with("}}")) {
            // Skips the first brace of the pair and copies the second below, so "{{0}}" gives
            // "{0}" and no placeholder.
            ++at;
        } else if (*at == '{') {
            size_t number = 0;
            const auto [after, error] = std::from_chars(at + 1, end, number);
            // A missing, signed or overflowing number, or no closing brace, falls through and the
            // brace is copied as text.
            if (error == std::errc() && after != end && *after == '}') {
                const char* const next = after + 1 != end && after[1] == '%' ? after + 2 : after + 1;
                // The replacement is not scanned again, so a value that holds "{1}" stays as it
                // is.
                result += replace(number, std::string_view(at, next - at));
                at = next;
                continue;
            }
        }
        result += *at++;
    }
    return result;
}

}  // namespace

std::string FillInAll(std::string_view format, std::span<const std::string> values) {
    return Expand(format, [&](size_t number, std::string_view spelling) {
        if (number >= values.size()) return std::string(spelling);
        return spelling.ends_with('%') ? LocalizePercent(values[number]) : values[number];
    });
}

std::set<size_t> PlaceholdersOf(std::string_view format) {
    std::set<size_t> numbers;
    Expand(format, [&](size_t number, std::string_view spelling) {
        numbers.insert(number);
        return std::string(spelling);
    });
    return numbers;
}

}  // namespace Engine
