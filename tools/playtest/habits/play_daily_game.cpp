/*
 * Starts the daily game from home unless its video badge is active, and in the Minigame state
 * looks only for the way home.
 */
#include "app/sight/sight.h"
#include "engine/scene/scene_object.h"
#include "playtest/habits/habits.h"
#include "playtest/targets.h"

namespace Playtest::Habits {

bool PlayDailyGame(Driver& driver) {
    if (Sight::GameState() == Sight::State::Minigame) return TapFirstOf(driver, {"Daily/Home"});
    if (Sight::GameState() != Sight::State::Home) return false;
    for (const Target& target : Targets()) {
        if (!target.path.ends_with("/DailyGame")) continue;
        // The video badge says that only the replay is left.
        const Engine::Ref<Engine::SceneObject> video = target.object->Find("Video");
        // A missing badge counts like a hidden one. The first match settles the answer.
        return (!video || !video->IsActiveSelf()) && TapFirstOf(driver, {"DailyGame"});
    }
    return false;
}

}  // namespace Playtest::Habits
