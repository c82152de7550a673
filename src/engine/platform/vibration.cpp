/*
 * Opens the first haptic device when a game first vibrates with SDL's video running, and keeps it
 * as per-game state for later calls.
 */
#include "engine/platform/vibration.h"

#include <SDL.h>

#include "engine/core/per_game.h"

namespace Engine {

namespace {

struct Motor {
    Motor() : isSupported(SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0) {
        if (isSupported && SDL_NumHaptics() > 0) device = SDL_HapticOpen(0);
        if (device) SDL_HapticRumbleInit(device);
    }

    // The device is closed before the subsystem it came from, which is released only if it was
    // started here.
    ~Motor() {
        if (device) SDL_HapticClose(device);
        if (isSupported) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    }

    bool isSupported;
    SDL_Haptic* device = nullptr;
};

}  // namespace

void Vibrate(float strength, int milliseconds) {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
    if (SDL_Haptic* device = PerGame<Motor>().device) SDL_HapticRumblePlay(device, strength, milliseconds);
}

}  // namespace Engine
