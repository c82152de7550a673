/*
 * Checks that ToString writes numbers in plain decimal notation with just the digits their own
 * type needs, and that ParseNumber turns the text of each sampled float back into the same value.
 */
#include "engine/core/strings.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace Engine {
namespace {

TEST(ToString, WritesEachTypeInItsOwnFewestDigitsAndInFull) {
    const struct {
        float value;
        const char* expected;
    } floats[] = {
        {16.8f, "16.8"},
        {0.1f, "0.1"},
        {-0.0f, "0"},
        {1e-7f, "0.0000001"},
        {-1.5e-5f, "-0.000015"},
        {123456.7f, "123456.7"},
        {3e9f, "3000000000"},
        {1e20f, "100000000000000000000"},
        {std::numeric_limits<float>::max(), "340282350000000000000000000000000000000"},
        {std::numeric_limits<float>::denorm_min(), "0.000000000000000000000000000000000000000000001"},
    };
    for (const auto& [value, expected] : floats) EXPECT_EQ(ToString(value), expected) << expected;

    EXPECT_EQ(ToString(16.8), "16.8");
    // Widened to double, 16.8f keeps its binary value, and a double needs 17 digits to tell that
    // from its neighbours.
    EXPECT_EQ(ToString(double{16.8f}), "16.799999237060547");
    EXPECT_EQ(ToString(-0.0), "0");
    EXPECT_EQ(ToString(2.5e-10), "0.00000000025");
    EXPECT_EQ(ToString(1.25e17), "125000000000000000");
}

TEST(ToString, EveryFloatReadsBackFromItsText) {
    // Floats of every size and sign, with digits in every place.
    for (uint32_t bits = 0x00000001; bits < 0x7F800000; bits += 0x0000F3A1) {
        // The bit patterns stop short of 0x7F800000, which is infinity; a stride of 62,369 gives
        // about 34,000 of them, over 130 for each exponent.
        for (const float value : {std::bit_cast<float>(bits), -std::bit_cast<float>(bits)}) {
            const std::string text = ToString(value);
            ASSERT_EQ(text.find('e'), std::string::npos) << text;
            ASSERT_EQ(ParseNumber<float>(text), value) << text;
        }
    }
}

}  // namespace
}  // namespace Engine
