#pragma once

#include "framework/views/popup.h"
#include "game/features/feature.h"

namespace Engine {
class Image;
class Label;
}  // namespace Engine

namespace Korvane::Features {

/// Announces a feature that a tutorial has just opened: a caption, its name in gold and its icon.
class FeaturePopup final : public PopupOf<Feature> {
public:
    void Describe(Fields& f) override;

private:
    void Initialize(const Feature& feature) override;

    Ref<Label> _text;
    Ref<Image> _icon;
};

}  // namespace Korvane::Features
