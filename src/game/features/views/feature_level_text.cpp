/*
 * Writes the label once, at start, by following the key of a listener among the parents to its
 * feature; a key changed later is not picked up here.
 */
#include "game/features/views/feature_level_text.h"

#include "engine/data/fields.h"
#include "engine/ui/label.h"
#include "framework/tools/singleton.h"
#include "game/features/feature_listener.h"
#include "game/features/feature_manager.h"

namespace Korvane::Features {

void FeatureLevelText::Describe(Fields& f) {
    f("label", _label, Required);
    f("text", _text, Required);
    f("unknown", _unknown, Required);
}

void FeatureLevelText::OnStart() {
    const Ref<FeatureListener> listener = Owner().GetInParents<FeatureListener>();
    // Without a listener the manager is not asked at all.
    const Feature* feature = listener ? Singleton::Get<FeatureManager>()->Find(listener->FeatureKey) : nullptr;
    _label->SetText(feature ? Translate(_text, feature->AutoUnlockLevel) : Translate(_unknown));
}

}  // namespace Korvane::Features
