#include "engine/localization/fill_in.h"

#include <charconv>

namespace Engine {

namespace {

/// Copies `format`, with each placeholder replaced by what `replace` makes of its number and its spelling.
template <class Replace>
std::string Expand(std::string_view format, Replace replace) {
    std::string result;
    const char* const end = format.data() + format.size();
    for (const char* at = format.data(); at != end;) {
        const std::string_view rest(at, end);
        if (rest.starts_with("{{") || rest.starts_with("}}")) {
            ++at;
        } else if (*at == '{') {
            size_t number = 0;
            const auto [after, error] = std::from_chars(at + 1, end, number);
            if (error == std::errc() && after != end && *after == '}') {
                result += replace(number, std::string_view(at, after + 1));
                at = after + 1;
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
        return number < values.size() ? std::string_view(values[number]) : spelling;
    });
}

std::set<size_t> PlaceholdersOf(std::string_view format) {
    std::set<size_t> numbers;
    Expand(format, [&](size_t number, std::string_view spelling) {
        numbers.insert(number);
        return spelling;
    });
    return numbers;
}

}  // namespace Engine
