#pragma once

#include <string_view>

#include "framework/korvane.h"

namespace Korvane {

/// The counter saved under `key`, or 0. One that no game can have reached is logged and deleted.
int SavedCount(std::string_view key);

}  // namespace Korvane
