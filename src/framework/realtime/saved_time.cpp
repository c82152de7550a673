#include "framework/realtime/saved_time.h"

#include "engine/core/log.h"
#include "engine/core/utc_text.h"
#include "engine/prefs/prefs.h"

namespace Korvane {

std::optional<UtcTime> FindSavedTime(std::string_view key) {
    const std::string text = Prefs::GetString(key);
    if (text.empty()) return std::nullopt;
    const std::optional<UtcTime> time = ParseUtc(text);
    if (!time) Log::Warning("the saved {} is not a time: {}", key, text);
    return time;
}

}  // namespace Korvane
