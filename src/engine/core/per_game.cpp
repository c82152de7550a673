/*
 * Keeps a stack of destroy functions and empties it from the newest to the oldest when the game
 * state resets.
 */
#include "engine/core/per_game.h"

#include <vector>

namespace Engine {

namespace {

std::vector<void (*)()> destructors;

}  // namespace

void Detail::AtGameEnd(void (*destroy)()) { destructors.push_back(destroy); }

void ResetPerGameState() {
    while (!destructors.empty()) {
        const auto destroy = destructors.back();
        destructors.pop_back();
        destroy();
    }
}

}  // namespace Engine
