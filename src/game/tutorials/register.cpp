/*
 * Adds the tutorial types to the registry: the manager, the `Tutorial` component, the launchers
 * that can serve as its executor or canceler, and the steps that can fill its list of actions.
 * `RegisterTutorials` is the entry point and passes the same registry to one helper for each group
 * of steps.
 */
#include "engine/data/types.h"
#include "game/tutorials/actions_in_game.h"
#include "game/tutorials/guided_steps.h"
#include "game/tutorials/launchers.h"
#include "game/tutorials/tutorial.h"
#include "game/tutorials/tutorial_actions.h"
#include "game/tutorials/tutorial_manager.h"

namespace Korvane {

namespace {

// The general steps, which come from outside the in-game and guided groups.
void RegisterGenericSteps(Types& types) {
    using namespace Tutorials;
    types.Add<Delay>();
    types.Add<SetActive>();
    types.Add<WaitForButton>();
    types.Add<WaitOrSkip>();
    types.Add<SiblingIndex>();
    types.Add<SetComponent>();
    types.Add<Highlight>();
    types.Add<HideOverlay>();
    types.Add<ShowFinger>();
    types.Add<HideFinger>();
    types.Add<WaitForTouch>();
    types.Add<WaitOrTouch>();
    types.Add<WaitForPopups>();
    types.Add<TextArea>();
    types.Add<HideText>();
    types.Add<PlaySequence>();
    types.Add<BlockImageRaycastTarget>();
}

// Mirrors the steps declared in `actions_in_game.h`; a step added there needs its own line here.
void RegisterGameSteps(Types& types) {
    using namespace Tutorials;
    types.Add<SetItemToSpawn>();
    types.Add<WaitBattle>();
    types.Add<WaitTurn>();
    types.Add<SetInput>();
    types.Add<ControlClaw>();
    types.Add<LockCTA>();
    types.Add<WaitForState>();
    types.Add<AddRewards>();
    types.Add<WaitForEndOfLevel>();
    types.Add<WaitForWaveCompletion>();
}

// Mirrors the final classes of `guided_steps.h`. `ForcedClick` is left out because it is only
// their base and does not implement a step of its own.
void RegisterGuidedSteps(Types& types) {
    using namespace Tutorials;
    types.Add<ForceTalentUpgrade>();
    types.Add<ForceEquip>();
    types.Add<ForceUpgradeHero>();
    types.Add<WaitForPopupClose>();
    types.Add<ForceClaimChapterReward>();
    types.Add<ScrollTo>();
    types.Add<SetPosition>();
}

}  // namespace

void RegisterTutorials(Types& types) {
    types.Add<TutorialManager>();
    // After every manager it listens to has registered.
    types.Add<Tutorials::Tutorial>().Order(1);
    types.Add<Tutorials::OnTutorialLauncher>();
    types.Add<Tutorials::OnLevel>();
    types.Add<Tutorials::OnState>();
    types.Add<Tutorials::OnStateAndWave>();
    RegisterGenericSteps(types);
    RegisterGameSteps(types);
    RegisterGuidedSteps(types);
}

}  // namespace Korvane
