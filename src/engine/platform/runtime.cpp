/*
 * Drives one game frame by frame and sees it through pausing and closing. `Frame` runs the fixed
 * steps that are due, then input, starts, updates, routines and tweens, late updates and layouts,
 * and draws only after those. Destruction and the commit of preferences come last, when nothing
 * else in the frame still needs the objects.
 */
#include "engine/platform/runtime.h"

#include "engine/audio/audio.h"
#include "engine/core/per_game.h"
#include "engine/core/time.h"
#include "engine/data/catalog.h"
#include "engine/data/types.h"
#include "engine/physics/physics.h"
#include "engine/platform/input.h"
#include "engine/prefs/prefs.h"
#include "engine/routines/scheduler.h"
#include "engine/scene/pool.h"
#include "engine/scene/scene.h"
#include "engine/tweens/tweener.h"
#include "engine/ui/layout.h"
#include "engine/ui/pointer.h"

namespace Engine {

Runtime::Runtime() {
    ResetPerGameState();
    PerGame<Types>();
    PerGame<Catalog>();
}

Runtime::~Runtime() {
    // Routines go before the objects they run on, and those before the assets and systems they use.
    PerGame<Scheduler>() = {};
    PerGame<Tweener>() = {};
    PerGame<Scene>().Discard();
    PerGame<Catalog>().Discard();
    ResetPerGameState();
}

void Runtime::Frame(double seconds, const std::function<void()>& draw) {
    if (_isPaused) return;
    Scene& scene = PerGame<Scene>();
    Scheduler& routines = PerGame<Scheduler>();

    Time::BeginFrame(seconds);
    while (Time::NextFixedStep()) FixedStep();

    Input::BeginFrame();
    RoutePointerEvents();

    scene.RunStarts();

    scene.RunUpdates();

    routines.ResumeAfterUpdate();
    PerGame<Tweener>().StepFrame();
    PerGame<Pool>().ReturnDue();

    scene.RunLateUpdates();
    UpdateLayouts();

    if (draw) {
        // Lives only as long as this block, so the routines resumed below run after it is gone.
        const Physics::InterpolatedPoses poses;
        draw();
    }

    routines.ResumeAtEndOfFrame();
    scene.DestroyDoomed();
    scene.AdvanceBackgroundLoad();
    routines.Sweep();
    Prefs::Commit();
}

void Runtime::FixedStep() {
    PerGame<Scene>().RunFixedUpdates();
    PerGame<Tweener>().StepFixed();
    Physics::Step();
    PerGame<Scheduler>().ResumeAfterFixedStep();
}

void Runtime::SetPaused(bool paused) {
    // The exchange sets the new state and also catches a call that changes nothing, so listeners
    // hear of each change once.
    if (_hasQuit || std::exchange(_isPaused, paused) == paused) return;
    Audio::SetPaused(paused);
    PerGame<Scene>().NotifyPause(paused);
    if (paused) Prefs::Sync();
}

void Runtime::Quit() {
    // Has to come before `_hasQuit` is set, since `SetPaused` ignores calls after that. For the
    // same reason a game that has quit can't be resumed.
    SetPaused(true);
    if (std::exchange(_hasQuit, true)) return;
    PerGame<Scene>().Close();
    Prefs::Sync();
}

}  // namespace Engine
