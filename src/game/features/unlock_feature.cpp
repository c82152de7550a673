/*
 * Hands the key read from data to the `FeatureManager`, whose routine is the whole of the action.
 */
#include "game/features/unlock_feature.h"

#include "engine/data/fields.h"
#include "game/features/feature_manager.h"

namespace Korvane::Tutorials {

void UnlockFeature::Describe(Fields& f) { f("featureKey", _featureKey, NotEmpty); }

Routine UnlockFeature::Launch() { return Features::FeatureManager::UnlockFeature(_featureKey); }

}  // namespace Korvane::Tutorials
