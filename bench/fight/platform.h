#pragma once

#include <filesystem>
#include <functional>
#include <memory>

namespace Engine {
class SoundMaker;
}

namespace Korvane {

/// What makes the sounds that the build did not render: nothing on the desktop, whose build renders them all; in a web
/// page the page's own maker, which has made every sound by the time it is returned, so that no frame waits for one.
std::shared_ptr<Engine::SoundMaker> SoundsOfThisBuild();

/// Calls `run` once the game may use the save folder `folder`: at once on the desktop, and in a web page once its tab
/// holds the folder, which the browser says later.
void WhenTheSavesAreHeld(const std::filesystem::path& folder, const std::function<void()>& run);

}  // namespace Korvane
