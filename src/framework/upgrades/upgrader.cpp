/*
 * Loads the level when enabled, and saves each upgrade before listeners hear of it.
 */
#include "framework/upgrades/upgrader.h"

#include "engine/data/fields.h"
#include "engine/prefs/prefs.h"

namespace Korvane {

void Upgrader::Describe(Fields& f) {
    f("GUID", GUID, NotEmpty);
    f("DefaultLevel", DefaultLevel, NonNegative);
    f("Limit", Limit, NonNegative);
    f("IsUnlocked", IsUnlocked);
    f("onUpgrade", onUpgrade);
}

void Upgrader::OnEnable() {
    Level = Prefs::GetInt(SAVE + GUID, DefaultLevel);
    // Keeps an unlock set by data. Only the level is saved, so an `Unlock` at level 0 is not.
    IsUnlocked |= Level > 0;
}

void Upgrader::Upgrade() {
    if (!CanUpgrade()) return;
    Prefs::SetInt(SAVE + GUID, ++Level);
    onUpgrade.Raise(Level);
}

}  // namespace Korvane
