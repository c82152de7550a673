#include "engine/scene/scene_object.h"
#include "framework/tools/singleton.h"
#include "game/run/game_state_machine.h"
#include "game/run/player_input.h"
#include "game/tutorials/tutorial_manager.h"
#include "playtest/driver.h"
#include "playtest/habits/habits.h"

namespace Playtest::Habits {

using namespace Korvane;

bool FollowTutorial(Driver& driver) {
    const Ref<TutorialManager> tutorial = Singleton::Get<TutorialManager>();
    if (!tutorial) return false;
    const Ref<SceneObject> click = tutorial->GetFinger(TutorialManager::FingerType::Click);
    if (click->IsActive()) {
        driver.Tap(Flip(click->Position()));
        return true;
    }
    // A touch while the claw may be steered would drop it: the text then waits for the claw, not for a tap. Between
    // runs no claw listens, and a text over the blocker waits for a tap or its time; without the blocker a tap would
    // go through to the home screen.
    const SceneObject& text = tutorial->TextBox();
    if (!text.IsActive()) return false;
    const Ref<GameStateMachine> states = Singleton::Get<GameStateMachine>();
    if (states && states->CurrentState() == GameStateMachine::State::Home) {
        if (!tutorial->IsBlocking()) return false;
    } else if (PlayerInput::Controllable()) {
        return false;
    }
    driver.Tap(Flip(text.WorldRect().Center()));
    return true;
}

}  // namespace Playtest::Habits
