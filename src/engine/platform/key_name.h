#pragma once

#include <string>

namespace Engine {

/// A key's name as `Input` spells it, given in any case; empty when there is no such key.
std::string KeyName(const std::string& name);

}  // namespace Engine
