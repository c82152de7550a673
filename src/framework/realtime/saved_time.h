#pragma once

#include <optional>
#include <string_view>

#include "engine/core/time.h"
#include "framework/korvane.h"

namespace Korvane {

/// The time saved under `key`. A value that is no time, empty text included, is logged and reads as absent.
std::optional<UtcTime> FindSavedTime(std::string_view key);

}  // namespace Korvane
