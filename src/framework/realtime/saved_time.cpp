#include "framework/realtime/saved_time.h"

#include "engine/core/log.h"
#include "engine/core/utc_text.h"
#include "engine/prefs/prefs.h"

namespace Korvane {

std::optional<UtcTime> FindSavedTime(std::string_view key) {
    // Text of the wrong type is logged by the store.
    const std::optional<std::string> text = Prefs::FindString(key);
    if (!text) return std::nullopt;
    const std::optional<UtcTime> time = ParseUtc(*text);
    if (!time) Log::Warning("the saved {} is not a time: '{}'", key, *text);
    return time;
}

}  // namespace Korvane
