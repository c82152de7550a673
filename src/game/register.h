#pragma once

namespace Engine {
class Types;
}

namespace Korvane {

/// Makes the game's components, assets, records and operations known to data.
void RegisterGame(Engine::Types& types);

}  // namespace Korvane
