/*
 * Taps Continue only in the Pause state, so that a Continue elsewhere is left to other habits.
 */
#include "app/sight/sight.h"
#include "playtest/habits/habits.h"
#include "playtest/targets.h"

namespace Playtest::Habits {

bool ChooseInRun(Driver& driver) {
    return Sight::GameState() == Sight::State::Pause && TapFirstOf(driver, {"Continue"});
}

}  // namespace Playtest::Habits
