#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "framework/korvane.h"

namespace Engine {
class Button;
}

namespace Korvane {

class MoxItem;
class MoxItemView;
class RVButton;

/// The card of an item on offer. Picking it puts the item into the run's bag, and shows `vfx` until it is hidden.
class ItemOffer : public Component {
public:
    using OnPick = std::function<void(Ref<MoxItem>)>;

    void Describe(Fields& f) override;

    /// `item` is a template.
    virtual void Initialize(Ref<MoxItem> item, OnPick onPick);
    void Pick();

    Ref<MoxItem> Item() const { return _item; }

private:
    void OnDisable() override;

    Ref<MoxItemView> _itemView;
    Ref<SceneObject> _vfx;
    Ref<MoxItem> _item;
    OnPick _onPick;
};

/// An item that is picked with a tap.
class ItemPickerView final : public ItemOffer {
public:
    void Describe(Fields& f) override;

private:
    void OnWake() override;

    Ref<Button> _pick;
};

/// An item that is picked by watching a video to its end.
class RvItemPickerView final : public ItemOffer {
public:
    void Describe(Fields& f) override;

    void Initialize(Ref<MoxItem> item, OnPick onPick) override;
    void Pick(bool ok);

private:
    void OnWake() override;

    Ref<RVButton> _pick;
};

}  // namespace Korvane
