/*
 * Fills one per-game type table layer by layer: engine, services, framework, then game. `LoadData`
 * runs it before it opens the catalog.
 */
#include "app/register_types.h"

#include "engine/core/per_game.h"
#include "engine/data/types.h"
#include "engine/register.h"
#include "framework/register.h"
#include "game/register.h"
#include "services/register.h"

namespace Korvane {

void RegisterTypes() {
    Engine::Types& types = Engine::PerGame<Engine::Types>();
    Engine::RegisterEngine(types);
    Services::RegisterServices(types);
    RegisterFramework(types);
    RegisterGame(types);
}

}  // namespace Korvane
