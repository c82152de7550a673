/*
 * Turns numbers into display text: rounds them, puts in grouping commas, then localizes the marks.
 * Large numbers are first divided by 1000 until they drop below it or the suffixes run out.
 */
#include "framework/tools/digit_extension.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/check.h"
#include "engine/core/strings.h"
#include "engine/localization/number_text.h"
#include "framework/korvane.h"

namespace Korvane::DigitExtension {

namespace {

constexpr double SmallestShortened = 10'000;

std::string Grouped(double number, int decimals) {
    if (!std::isfinite(number)) return fmt::to_string(number);
    // Formatted without its sign, which would otherwise count as a digit in the grouping.
    std::string text = fmt::format("{:.{}f}", std::abs(number), decimals);
    // Works leftwards from the decimal point or the end: 1234567 gets a comma at index 4, then at
    // 1, giving 1,234,567.
    for (size_t end = std::min(text.find('.'), text.size()); end > 3; end -= 3) text.insert(end - 3, 1, ',');
    return LocalizeNumber(number < 0 ? '-' + text : text);
}

}  // namespace

std::string Format(double value) { return FormatNumber(value); }

std::string FormatNumber(double number, std::span<const std::string_view> suffixes) {
    if (number < SmallestShortened) return Grouped(std::round(number), 0);

    Check(!suffixes.empty(), "a table of suffixes needs an entry");
    size_t power = 0;
    // 12345 is divided once and ends as 12.3K. With only `.K` as suffixes, 12000000 also stops
    // after one division and reads 12,000K.
    for (; power + 1 < suffixes.size() && number >= 1000; ++power) number /= 1000;
    const double rounded = std::nearbyint(number * 10) / 10;
    return Grouped(rounded, rounded == std::trunc(rounded) ? 0 : 1).append(suffixes[power]);
}

std::string FormatNumber(double number, std::string_view suffixes) {
    return FormatNumber(number, Split(suffixes, '.'));
}

std::string FormatTenths(double value) { return LocalizeNumber(ToString(std::round(value * 10) / 10)); }

std::string FormatTenths(float value) {
    // Rounded wide, where ten times the largest float still fits, and written as the float nearest to that.
    return LocalizeNumber(ToString(static_cast<float>(std::round(double{value} * 10) / 10)));
}

}  // namespace Korvane::DigitExtension
