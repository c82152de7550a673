/*
 * Adds the feature components and the tutorial action to `types`, and registers
 * `FeatureListener::Popup` under the string "FeatureListener.Popup", so renaming the method leaves
 * that string as it is.
 */
#include "engine/data/types.h"
#include "game/features/feature_listener.h"
#include "game/features/feature_manager.h"
#include "game/features/unlock_feature.h"
#include "game/features/views/feature_level_text.h"
#include "game/features/views/feature_popup.h"
#include "game/features/views/image_modifier.h"

namespace Korvane {

void RegisterFeatures(Types& types) {
    using namespace Features;
    types.Add<FeatureManager>();
    types.Add<FeatureListener>();
    types.Operation("FeatureListener.Popup", &FeatureListener::Popup);
    types.Add<FeaturePopup>();
    types.Add<ImageModifier>();
    types.Add<FeatureLevelText>();
    types.Add<Tutorials::UnlockFeature>();
}

}  // namespace Korvane
