/*
 * Bakes the sounds up front and puts off the callback until the page has answered the claim on the
 * save folder.
 */
#include "fight/platform.h"

#include <chrono>
#include <iostream>

#include "app/web/sound_baker.h"
#include "engine/platform/web/page.h"

namespace Korvane {

std::shared_ptr<Engine::SoundMaker> SoundsOfThisBuild() {
    const SoundBaker::Clock::time_point start = SoundBaker::Clock::now();
    auto baker = std::make_shared<SoundBaker>();
    baker->Bake(SoundBaker::Clock::time_point::max());
    const std::chrono::duration<double> took = SoundBaker::Clock::now() - start;
    // Goes to the error stream, which leaves standard output to the line of JSON.
    std::cerr << "made every sound in " << took.count() << " s" << std::endl;
    return baker;
}

void WhenTheSavesAreHeld(const std::filesystem::path& folder, const std::function<void()>& run) {
    // `run` is captured by value, since the answer may come after this call has returned. It runs
    // whichever answer comes.
    Engine::Page::ClaimSaves(folder, [run](bool) { run(); });
}

}  // namespace Korvane
