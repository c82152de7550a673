/*
 * At home, moves towards a run: by Play, by choosing the level, or by the Battle tab.
 */
#include "app/sight/sight.h"
#include "playtest/habits/habits.h"
#include "playtest/targets.h"

namespace Playtest::Habits {

bool PlayFromHome(Driver& driver) {
    return Sight::GameState() == Sight::State::Home && TapFirstOf(driver, {"Play", "Levels/Choose", "Tabs/Battle"});
}

}  // namespace Playtest::Habits
