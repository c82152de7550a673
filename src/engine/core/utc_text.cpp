/*
 * Writes UTC times as text and reads them back. ParseUtc checks the fixed-width date and time
 * against a pattern, then takes the rest from the front, first the decimals and then the zone, so
 * leftover characters end up in ParseOffset and are refused.
 */
#include "engine/core/utc_text.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/strings.h"

namespace Engine {

using namespace std::chrono;

namespace {

constexpr std::string_view Digits = "0123456789";

/// In `pattern`, 0 stands for any digit.
bool Matches(std::string_view text, std::string_view pattern) {
    const auto fits = [](char c, char wanted) { return wanted == '0' ? c >= '0' && c <= '9' : c == wanted; };
    return std::equal(text.begin(), text.end(), pattern.begin(), pattern.end(), fits);
}

int NumberAt(std::string_view text, size_t start, size_t length = 2) {
    return ParseNumber<int>(text.substr(start, length)).value_or(0);
}

std::string DateAndTime(UtcTime time) {
    // Rounds down before 1970 too, so the time of day does not come out negative.
    const sys_days midnight = floor<days>(time);
    const year_month_day date(midnight);
    const hh_mm_ss clock(time - midnight);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", int(date.year()), unsigned(date.month()),
                       unsigned(date.day()), clock.hours().count(), clock.minutes().count(), clock.seconds().count());
}

/// Takes the decimals of a second, if there are any, off the front of `text`.
microseconds TakeFraction(std::string_view& text) {
    if (!Matches(text.substr(0, 2), ".0")) return {};
    const size_t end = std::min(text.find_first_not_of(Digits, 1), text.size());
    // The padding guarantees six digits: ".5" becomes "500000", half a second in microseconds.
    // Digits past the sixth are dropped.
    const std::string decimals = std::string(text.substr(1, end - 1)) + "00000";
    text.remove_prefix(end);
    return microseconds(NumberAt(decimals, 0, 6));
}

std::optional<minutes> ParseOffset(std::string_view zone) {
    if (zone.empty() || zone == "Z") return 0min;
    if (!Matches(zone, "+00:00") && !Matches(zone, "-00:00")) return std::nullopt;
    // The sign covers both parts: "-01:30" gives -90 minutes.
    return (hours(NumberAt(zone, 1)) + minutes(NumberAt(zone, 4))) * (zone[0] == '-' ? -1 : 1);
}

}  // namespace

std::string ToRoundTripText(UtcTime time) {
    // Microseconds fill six decimals, and the literal 0 is the seventh.
    return fmt::format("{}.{:06}0Z", DateAndTime(time), microseconds(time - floor<seconds>(time)).count());
}

std::string ToWholeSecondsText(UtcTime time) { return DateAndTime(time) + 'Z'; }

std::optional<UtcTime> ParseUtc(std::string_view text) {
    constexpr std::string_view Pattern = "0000-00-00T00:00:00";
    if (!Matches(text.substr(0, Pattern.size()), Pattern)) return std::nullopt;
    // Builds even impossible dates such as February 30, which date.ok() rejects below.
    const year_month_day date = year(NumberAt(text, 0, 4)) / NumberAt(text, 5) / NumberAt(text, 8);
    const hours hour(NumberAt(text, 11));
    const minutes minute(NumberAt(text, 14));
    const seconds second(NumberAt(text, 17));

    text.remove_prefix(Pattern.size());
    const microseconds fraction = TakeFraction(text);
    const std::optional<minutes> offset = ParseOffset(text);
    if (!offset || !date.ok() || hour >= 24h || minute >= 60min || second >= 60s) return std::nullopt;
    // An offset tells how far local time is ahead of UTC, so 09:30 at +02:00 becomes 07:30.
    return sys_days(date) + hour + minute + second + fraction - *offset;
}

}  // namespace Engine
