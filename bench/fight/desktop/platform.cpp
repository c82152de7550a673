/*
 * Supplies a null sound maker, and runs the callback to its end before returning.
 */
#include "fight/platform.h"

namespace Korvane {

std::shared_ptr<Engine::SoundMaker> SoundsOfThisBuild() { return nullptr; }

void WhenTheSavesAreHeld(const std::filesystem::path&, const std::function<void()>& run) { run(); }

}  // namespace Korvane
