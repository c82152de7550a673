/*
 * Reads a saved counter and deletes one that is out of range, so the warning does not recur.
 */
#include "game/run/saved_count.h"

#include "engine/core/log.h"
#include "engine/prefs/prefs.h"

namespace Korvane {

int SavedCount(std::string_view key) {
    constexpr int Limit = 1'000'000;
    const int count = Prefs::GetInt(key);
    // Both 0 and 1,000,000 still pass.
    if (count >= 0 && count <= Limit) return count;

    Log::Warning("the saved value of {} is out of range: {}", key, count);
    Prefs::Delete(key);
    return 0;
}

}  // namespace Korvane
