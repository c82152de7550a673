/*
 * Answers with a null pointer, so callers get no sound maker.
 */
#include "fight/sounds.h"

namespace Korvane {

std::shared_ptr<Engine::SoundMaker> SoundsOfThisBuild() { return nullptr; }

}  // namespace Korvane
