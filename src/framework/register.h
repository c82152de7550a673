#pragma once

namespace Engine {
class Types;
}

namespace Korvane {

/// Makes the framework's components, assets, records and operations known to data.
void RegisterFramework(Engine::Types& types);

}  // namespace Korvane
