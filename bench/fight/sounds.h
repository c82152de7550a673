#pragma once

#include <memory>

namespace Engine {
class SoundMaker;
}

namespace Korvane {

/// What makes the sounds that the build did not render: nothing on the desktop, whose build renders them all; in a web
/// page the page's own maker, which has made every sound by the time it is returned, so that no frame waits for one.
std::shared_ptr<Engine::SoundMaker> SoundsOfThisBuild();

}  // namespace Korvane
