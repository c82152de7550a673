#pragma once

#include "engine/data/described.h"

namespace Services {

/// A group of settings that can be changed without a new build. It goes by the name under which its type is registered.
class RemoteRecord : public Engine::Record {};

}  // namespace Services
