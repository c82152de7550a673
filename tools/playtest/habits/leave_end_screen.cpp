/*
 * Once the run is over, declines the revive or goes home; before that it taps nothing.
 */
#include "app/sight/sight.h"
#include "playtest/habits/habits.h"
#include "playtest/targets.h"

namespace Playtest::Habits {

bool LeaveEndScreen(Driver& driver) {
    return Sight::IsRunOver() && TapFirstOf(driver, {"Revive/NoThanks", "Summary/Home", "Win/Home"});
}

}  // namespace Playtest::Habits
