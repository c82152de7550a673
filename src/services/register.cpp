#include "services/register.h"

namespace Services {

void RegisterServices([[maybe_unused]] Engine::Types& types) {}

}  // namespace Services
