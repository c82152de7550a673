#pragma once

#include <optional>
#include <string_view>

#include "engine/core/time.h"
#include "framework/korvane.h"

namespace Korvane {

/// The time saved under `key`. Text that is no time is logged, and reads as absent.
std::optional<UtcTime> FindSavedTime(std::string_view key);

}  // namespace Korvane
