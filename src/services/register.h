#pragma once

namespace Engine {
class Types;
}

namespace Services {

/// Makes the services layer's components and documents known to data.
void RegisterServices(Engine::Types& types);

}  // namespace Services
