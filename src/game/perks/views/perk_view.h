#pragma once

#include <vector>

#include "engine/core/enum_names.h"
#include "framework/views/popup.h"
#include "game/perks/perk_instance.h"

namespace Engine {
class Image;
class Label;
}  // namespace Engine

namespace Korvane {

/// One of the stars by which a perk's card shows its level.
class StarUI final : public View {
public:
    void Describe(Fields& f) override;

    void SetStatus(bool active);
    void SetBlinking(bool active);

private:
    void OnDisable() override;

    Ref<Image> _icon;
    Color _inactive;
    Color _active;
};

/// A perk's card. Everything but its icon is optional.
class PerkView final : public View {
public:
    enum class Background { Default, Small, Collection };

    void Describe(Fields& f) override;

    void Initialize(const PerkInstance& perk);

private:
    void ShowStars(const PerkInstance& perk);

    Ref<Label> _name;
    Ref<Label> _description;
    Ref<Label> _rarity;
    Ref<Image> _icon;
    Background _backgroundType = Background::Default;
    Ref<Image> _background;
    /// The star of the perk's own level blinks.
    bool _blink = false;
    Ref<SceneObject> _starContainer;
    std::vector<Ref<StarUI>> _stars;
};

ENUM_NAMES(PerkView::Background, Default, Small, Collection);

/// Shows one perk's card.
class PerkPopup final : public PopupOf<PerkInstance> {
public:
    void Describe(Fields& f) override;

private:
    void Initialize(const PerkInstance& perk) override { _perkView->Initialize(perk); }

    Ref<PerkView> _perkView;
};

}  // namespace Korvane
