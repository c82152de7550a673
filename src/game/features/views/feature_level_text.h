#pragma once

#include "engine/localization/localization.h"
#include "engine/scene/component.h"
#include "framework/korvane.h"

namespace Engine {
class Label;
}

namespace Korvane::Features {

class FeatureListener;

/// Writes on a locked look the level at which the feature of the `FeatureListener` above it opens, through `text`,
/// whose {0} is the level; `unknown` when there is no such listener or no feature has its key.
class FeatureLevelText final : public Component {
public:
    void Describe(Fields& f) override;

private:
    void OnStart() override;

    Ref<Label> _label;
    TextKey _text;
    TextKey _unknown;
};

}  // namespace Korvane::Features
