#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/time.h"

namespace Engine {

/// As in "2025-03-14T09:30:00.0000000Z".
std::string ToRoundTripText(UtcTime time);

/// As in "2025-03-14T09:30:00Z".
std::string ToWholeSecondsText(UtcTime time);

/// Reads either form, also with an offset such as "+02:00" or with no zone, which means UTC.
std::optional<UtcTime> ParseUtc(std::string_view text);

}  // namespace Engine
