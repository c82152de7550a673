/*
 * Starts a game in a fixed order: singletons, popups and options first, then the data, the saves,
 * the services and last the first scene. The data and save steps throw with text to show, so a
 * constructor that returns has come through them all. `CheckData` runs the data step alone, on a
 * bare runtime.
 */
#include "app/game.h"

#include <fmt/format.h>

#include <cstdlib>
#include <random>
#include <stdexcept>

#include "app/register_types.h"
#include "engine/audio/audio.h"
#include "engine/core/per_game.h"
#include "engine/core/random.h"
#include "engine/data/catalog.h"
#include "engine/localization/localization.h"
#include "engine/platform/dev_mode.h"
#include "engine/platform/folders.h"
#include "engine/prefs/prefs.h"
#include "engine/scene/scene.h"
#include "framework/tools/singleton.h"
#include "framework/views/popup_manager.h"
#include "game/run/remote_config_loader.h"
#include "game/shop/offers/offer_manager.h"
#include "services/local/local_provider.h"

namespace Korvane {

namespace fs = std::filesystem;

namespace {

fs::path UsersSaveFolder() {
    // An unset variable counts as an empty path, which is not absolute. With no XDG_DATA_HOME, or
    // a relative one, HOME=/home/me gives /home/me/.local/share/moxaland.
    const auto variable = [](const char* name) { return fs::path(std::getenv(name) ? std::getenv(name) : ""); };
    const fs::path data = variable("XDG_DATA_HOME");
    return (data.is_absolute() ? data : variable("HOME") / ".local/share") / "moxaland";
}

void LoadData(const GameOptions& options) {
    // A reference, so a folder from the options replaces the per-game one for later readers too.
    fs::path& folder = PerGame<Folders>().data;
    if (!options.dataFolder.empty()) folder = options.dataFolder;
    RegisterTypes();

    Catalog& catalog = PerGame<Catalog>();
    catalog.Open(folder);
    catalog.LoadAll();
    if (catalog.Errors().Any()) throw std::runtime_error(fmt::to_string(fmt::join(catalog.Errors().Lines(), "\n")));

    // Checked here and not in the constructor, so that `CheckData` reports a wrong scene or
    // language as well.
    if (!catalog.HasScene(options.scene))
        throw std::runtime_error(fmt::format("There is no scenes/{}.yaml in {}.", options.scene, folder.string()));
    if (!PerGame<Localization>().SetStartLanguage(options.language))
        throw std::runtime_error(fmt::format("There are no texts in the language '{}'.", options.language));
}

void OpenSaves(const fs::path& folder) {
    if (!Prefs::Open(folder))
        throw std::runtime_error(fmt::format("Moxaland is already running with the saves in {}.", folder.string()));
    // Comes after the check above, so a second game on the same saves stops before it has a
    // provider.
    Services::Install(std::make_unique<Services::LocalProvider>(folder));
}

}  // namespace

Game::Game(const GameOptions& options) {
    Singleton::Initialize();
    PopupManager::Initialize();
    PerGame<DevMode>().isOn = options.dev;
    // The test is whether a seed was given, so 0 counts as a seed.
    Random::Seed(options.seed ? *options.seed : std::random_device()());
    if (options.clock) Time::SimulateUtc(*options.clock);
    if (options.sounds) Audio::SetMaker(options.sounds);

    LoadData(options);
    OpenSaves(options.saveFolder.empty() ? UsersSaveFolder() : options.saveFolder);
    OfferManager::Initialize();
    Services::Sdk().Initialize();

    if (options.scene != GameOptions().scene) RemoteConfigLoader::FetchRecords();
    PerGame<Scene>().Load(options.scene);
}

void Game::CheckData(const GameOptions& options) {
    const Runtime runtime;
    LoadData(options);
}

}  // namespace Korvane
