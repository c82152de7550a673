/*
 * Keeps one provider per game and creates the fallback on first use. `Install` destroys the
 * provider it replaces, so references from an earlier `Sdk()` must not be kept across it.
 */
#include "services/provider.h"

#include "engine/core/per_game.h"
#include "services/local/local_provider.h"

namespace Services {

Provider& Sdk() {
    auto& provider = Engine::PerGame<std::unique_ptr<Provider>>();
    if (!provider) provider = std::make_unique<LocalProvider>(std::filesystem::path());
    return *provider;
}

void Install(std::unique_ptr<Provider> provider) { Engine::PerGame<std::unique_ptr<Provider>>() = std::move(provider); }

}  // namespace Services
