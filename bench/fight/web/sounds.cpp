/*
 * Bakes with the latest possible deadline before handing the sound maker over.
 */
#include "fight/sounds.h"

#include "app/web/sound_baker.h"

namespace Korvane {

std::shared_ptr<Engine::SoundMaker> SoundsOfThisBuild() {
    auto baker = std::make_shared<SoundBaker>();
    baker->Bake(SoundBaker::Clock::time_point::max());
    return baker;
}

}  // namespace Korvane
