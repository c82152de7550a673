#include "playtest/habits/habits.h"
#include "playtest/targets.h"

namespace Playtest::Habits {

// Whatever a player may find open, answered so that the game goes on and nothing is bought: a store's sheet is
// cancelled and the question whether to quit the run is answered with staying.
bool AnswerPopup(Driver& driver) {
    return TapFirstOf(driver, {"Resume/Frame/Content/Accept", "Reward/Continue", "HeroUnlocked/Continue",
                               "FeaturePopup/Continue", "Close", "Restore/Success/Frame/Content/Accept",
                               "Restore/Failed/Frame/Content/Accept", "Sheet/Cancel", "QuitGame/Frame/Content/Accept"});
}

}  // namespace Playtest::Habits
