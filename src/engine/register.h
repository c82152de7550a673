#pragma once

namespace Engine {

class Types;

/// Makes the engine's own components and operations known to data.
void RegisterEngine(Types& types);

}  // namespace Engine
