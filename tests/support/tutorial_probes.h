#pragma once

#include <string>

#include "engine/core/per_game.h"
#include "engine/prefs/prefs.h"
#include "game/tutorials/tutorial.h"

/// What the tests of the game's tutorial steps share: a step that counts its launches, and the saves of a player past
/// every tutorial of the game's.
namespace Korvane::Tutorials::Probes {

inline int& Marks() { return Engine::PerGame<int>(); }

/// Counts its launches, to tell that the step before it has ended.
struct Mark final : IAction {
    Routine Launch() override {
        ++Marks();
        co_return;
    }
    void Clear() override {}
};

/// Marks every tutorial of the game's done, so that only the test's own run.
inline void SkipGameTutorials() {
    for (const char* key : {"first_run", "item_pick", "talent_gold", "first_piece", "hero_training", "talents",
                            "chapter_and_equipment", "hero_upgrade", "daily_pachinko"})
        Engine::Prefs::SetInt(std::string(Tutorial::SAVE_PREFIX) + key, 1);
}

}  // namespace Korvane::Tutorials::Probes
