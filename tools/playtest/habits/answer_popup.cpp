/*
 * Answers popups through their own buttons, with the offer to resume a run listed first and the
 * plain Close last.
 */
#include "playtest/habits/habits.h"
#include "playtest/targets.h"

namespace Playtest::Habits {

bool AnswerPopup(Driver& driver) {
    return TapFirstOf(driver, {"Resume/Frame/Content/Accept", "Reward/Continue", "HeroUnlocked/Continue",
                               "FeaturePopup/Continue", "Close"});
}

}  // namespace Playtest::Habits
