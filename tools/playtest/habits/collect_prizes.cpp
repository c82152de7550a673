/*
 * Taps the first reward step whose state is Unlocked, and turns to the chest buttons only when
 * there is none.
 */
#include "engine/scene/scene_object.h"
#include "game/shop/reward_steps.h"
#include "game/shop/views/reward_step_view.h"
#include "playtest/driver.h"
#include "playtest/habits/habits.h"
#include "playtest/targets.h"

namespace Playtest::Habits {

using namespace Korvane;

bool CollectPrizes(Driver& driver) {
    for (const Target& target : Targets()) {
        const Ref<RewardStepView> card = target.object->Get<RewardStepView>();
        if (!card || !card->Step || card->Step->State != RewardState::Unlocked) continue;
        driver.Tap(target.centre);
        // One tap ends the call; another unlocked step waits for a later turn, which looks up the
        // targets afresh.
        return true;
    }
    return TapFirstOf(driver, {"ChestOpening/Prize/Continue", "ChestOpening/Skip", "Gratis"});
}

}  // namespace Playtest::Habits
