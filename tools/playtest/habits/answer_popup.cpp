#include "playtest/habits/habits.h"
#include "playtest/targets.h"

namespace Playtest::Habits {

bool AnswerPopup(Driver& driver) {
    return TapFirstOf(driver, {"Resume/Frame/Content/Accept", "Reward/Continue", "HeroUnlocked/Continue", "Close",
                               "Restore/Success/Frame/Content/Accept", "Restore/Failed/Frame/Content/Accept"});
}

}  // namespace Playtest::Habits
