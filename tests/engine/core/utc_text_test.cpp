/*
 * Checks that UTC times are written with seven decimals or in whole seconds, and that ParseUtc
 * reads times back and refuses malformed text.
 */
#include "engine/core/utc_text.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

using namespace std::chrono;

const UtcTime Morning = sys_days(2025y / March / 14) + 9h + 30min;

TEST(UtcText, WritesAndReadsBothForms) {
    EXPECT_EQ(ToRoundTripText(Morning + 1250us), "2025-03-14T09:30:00.0012500Z");
    // The fraction is cut, not rounded: 999 ms stay in second 00.
    EXPECT_EQ(ToWholeSecondsText(Morning + 999ms), "2025-03-14T09:30:00Z");
    EXPECT_EQ(ParseUtc("2025-03-14T09:30:00.0012500Z"), Morning + 1250us);
    EXPECT_EQ(ParseUtc("2025-03-14T09:30:00.5"), Morning + 500ms);
    // The offset is taken away: 04:00 at -05:30 is 09:30 in UTC.
    EXPECT_EQ(ParseUtc("2025-03-14T04:00:00-05:30"), Morning);
}

TEST(UtcText, RefusesWhatIsNoTime) {
    for (const char* text : {"", "-1", "2025-03-14", "2025-02-30T09:30:00Z", "2025-03-14T24:00:00Z",
                             "2025-03-14T09:30:00.Z", "2025-03-14T09:30:00Zx", "99999-03-14T09:30:00Z"})
        EXPECT_FALSE(ParseUtc(text)) << text;
}

}  // namespace
}  // namespace Engine
