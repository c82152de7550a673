#include "playtest/habits/habits.h"
#include "playtest/sight.h"
#include "playtest/targets.h"

namespace Playtest::Habits {

bool LeaveEndScreen(Driver& driver) {
    return Sight::IsRunOver() && TapFirstOf(driver, {"Decline", "Home", "Continue"});
}

}  // namespace Playtest::Habits
