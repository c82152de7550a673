#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

/// Writes the numbers that the player sees: in full below 10,000, then as 12.3K, 1.5M and so on, with the decimal and
/// group marks of the language in use (12,3K and 1 500 in French). Never for a number that is saved or parsed.
namespace Korvane::DigitExtension {

inline constexpr std::array<std::string_view, 9> FORMAT = {"", "K", "M", "B", "t", "q", "Q", "s", "S"};

std::string Format(double value);

/// In full, with one decimal unless that is 0. Halves round away from zero. A float is written with its own digits,
/// not those that it would show as a double.
std::string FormatTenths(double value);
std::string FormatTenths(float value);

/// `suffixes` holds one suffix for each power of 1000, the 0th first.
std::string FormatNumber(double number, std::span<const std::string_view> suffixes = FORMAT);
/// `suffixes` is the table with dots between its entries, as in ".K.M".
std::string FormatNumber(double number, std::string_view suffixes);

}  // namespace Korvane::DigitExtension
