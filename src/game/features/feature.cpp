/*
 * Binds a feature's authored fields; IsUnlocked is left out, as the manager sets it at run time.
 */
#include "game/features/feature.h"

#include "engine/data/fields.h"

namespace Korvane::Features {

void Feature::Describe(Fields& f) {
    f("Name", Name, Required);
    f("Icon", Icon, Required);
    f("Root", Root, Required);
    f("AutoUnlockLevel", AutoUnlockLevel, NonNegative);
    f("NoAnim", NoAnim);
}

}  // namespace Korvane::Features
