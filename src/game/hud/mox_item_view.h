#pragma once

#include "engine/core/enum_names.h"
#include "framework/views/view.h"

namespace Engine {
class Image;
class Label;
}  // namespace Engine

namespace Korvane {

class MoxItem;
class RaritySO;

/// The card of a tank item, described for the current hero. A template gives only the parts that it has.
class MoxItemView : public View {
public:
    /// Which of the rarity's backgrounds the card wears.
    enum class Background { Default, Small, Collection };

    void Describe(Fields& f) override;

    void Initialize(const MoxItem& item);
    void UpdateBackground(const RaritySO& rarity);

private:
    Ref<Image> _icon;
    Background _backgroundType = Background::Default;
    Ref<Image> _background;
    Ref<Label> _title;
    Ref<Label> _description;
    Ref<Label> _rarity;
};

ENUM_NAMES(MoxItemView::Background, Default, Small, Collection);

}  // namespace Korvane
