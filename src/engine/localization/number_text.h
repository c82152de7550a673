#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// How the language in use writes the numbers that the player reads.
///
/// A language's table may hold "number_decimal" (the mark before the decimals), "number_group" (the mark between
/// groups of three digits), "number_percent" (a percentage, "{0}%"), "number_range" (two ends, "{0} to {1}") and
/// "number_dollars" (an amount in dollars, "${0}"); where it has none, the English form stands. Numbers that are saved,
/// parsed or reported never go through here: they keep `ToString`, whatever the language.

/// `number` written as "-1,234.5" (its digits, a "," between groups and a "." before the decimals) in the marks of the
/// language in use: "-1 234,5" in French.
std::string LocalizeNumber(std::string_view number);

/// `number`, already written for the player, as a percentage: "25%" in English, "25 %" in French.
std::string LocalizePercent(std::string_view number);

/// Two values, already written for the player, as the ends of a range: "2 to 4" in English.
std::string LocalizeRange(std::string_view from, std::string_view to);

/// A price written as "$0.99", as the language in use writes an amount in dollars: "0,99 $" in French. Any other text
/// stands as it is.
std::string LocalizePrice(std::string_view price);

}  // namespace Engine
