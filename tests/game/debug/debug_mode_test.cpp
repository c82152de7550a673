/*
 * Runs DebugMode::MatchesPassword over a table of typed texts and codes: letter case is ignored,
 * but a missing letter or a trailing space makes the match fail. A failing row is reported with
 * its typed text.
 */
#include "game/debug/debug_mode.h"

#include <gtest/gtest.h>

namespace Korvane {
namespace {

TEST(DebugModeTest, TheCodeMatchesInAnyCaseAndAnEmptyCodeMatchesNothing) {
    const struct {
        std::string_view typed;
        std::string_view code;
        bool matches;
    } cases[] = {{"trovind", "trovind", true},
                 {"TroVIND", "trovind", true},
                 {"trovin", "trovind", false},
                 {"trovind ", "trovind", false},
                 {"", "", false},
                 {"x", "", false}};
    for (const auto& [typed, code, matches] : cases)
        EXPECT_EQ(DebugMode::MatchesPassword(typed, code), matches) << typed;
}

}  // namespace
}  // namespace Korvane
