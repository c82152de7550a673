/*
 * Tests that `FromChars` reads numbers by one fixed grammar, in float and double alike, that it
 * restores floats written by fmt exactly, and that a failed `Check` names its place in the source.
 */
#include "engine/core/portable.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "engine/core/check.h"

namespace Engine {
namespace {

struct Reading {
    const char* text;
    double value;  // what is read, when it is read
    int length;    // how much of the text it takes
    std::errc error;
};

// Both standard libraries must read numbers alike: the saves, the data and the drawings depend on it.
TEST(FromChars, ReadsTheGeneralFormatAloneWhateverTheLibrary) {
    // Reading stops at the first character that does not fit: "1.5e" has no exponent digits and
    // ends after 1.5, and "0x10" is a zero followed by an x. A leading plus or space is an error
    // that takes nothing, while a number out of range still takes its whole text. Those two rows
    // are beyond double as well, so one expected error serves both types.
    const Reading readings[] = {
        {"3.25", 3.25, 4, {}},
        {"-0.5e1", -5, 6, {}},
        {"12abc", 12, 2, {}},
        {".5", 0.5, 2, {}},
        {"5.", 5, 2, {}},
        {"1.5e", 1.5, 3, {}},
        {"0x10", 0, 1, {}},
        {"-0x1p3", 0, 2, {}},
        {"inf", INFINITY, 3, {}},
        {"+1", 0, 0, std::errc::invalid_argument},
        {" 1", 0, 0, std::errc::invalid_argument},
        {"-", 0, 0, std::errc::invalid_argument},
        {"", 0, 0, std::errc::invalid_argument},
        {"e5", 0, 0, std::errc::invalid_argument},
        {"1e999", 0, 5, std::errc::result_out_of_range},
        {"1e-999", 0, 6, std::errc::result_out_of_range},
    };
    for (const Reading& reading : readings) {
        const char* const end = reading.text + std::strlen(reading.text);
        // No row reads as -7, so finding it afterwards proves that a failed read left the output
        // alone.
        float single = -7;
        double wide = -7;
        const std::from_chars_result readSingle = FromChars(reading.text, end, single);
        const std::from_chars_result readWide = FromChars(reading.text, end, wide);
        for (const std::from_chars_result& read : {readSingle, readWide}) {
            EXPECT_EQ(read.ec, reading.error) << reading.text;
            EXPECT_EQ(read.ptr - reading.text, reading.length) << reading.text;
        }
        const double expected = reading.error == std::errc{} ? reading.value : -7;
        // The values of the rows that succeed are exact in float too, so plain equality holds for
        // both types.
        EXPECT_EQ(single, static_cast<float>(expected)) << reading.text;
        EXPECT_EQ(wide, expected) << reading.text;
    }
}

TEST(FromChars, ReadsBackWhatTheGameWrites) {
    // Picks the hard places of float: fractions without an exact binary form, 2 to the 24th, where
    // whole numbers stop being exact, values below the normal range and one close to the largest.
    for (const float value : {0.1f, 1.0f / 3, 16777216.0f, 1e-38f, 1e-45f, 3.4e38f}) {
        // Without a precision, fmt writes the shortest text that reads back as the same float,
        // 0.1f as "0.1", so the comparison can be exact.
        const std::string text = fmt::format("{}", value);
        float read = 0;
        FromChars(text.data(), text.data() + text.size(), read);
        EXPECT_EQ(read, value) << text;
    }
}

TEST(Check, NamesTheLineThatFailed) {
    // The failing `Check` must stay exactly two lines below this one; a line put in between breaks
    // the expected text.
    const int line = __LINE__ + 2;
    try {
        Check(false, "broken");
        FAIL();
    } catch (const CheckFailure& failure) {
        EXPECT_STREQ(failure.what(), fmt::format("broken (portable_test.cpp:{})", line).c_str());
    }
}

}  // namespace
}  // namespace Engine
