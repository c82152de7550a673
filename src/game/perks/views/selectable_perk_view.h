#pragma once

#include "framework/views/view.h"
#include "game/perks/perk_instance.h"

namespace Engine {
class Button;
}

namespace Korvane {

class PerkView;
class SelectablePerkView;

/// Whoever lays out perk cards and hears which one is chosen.
class IPerkSelector {
public:
    virtual void Select(SelectablePerkView& view) = 0;

protected:
    ~IPerkSelector() = default;
};

/// A perk's card that can be chosen. `Root` is the part of it that its owner may animate.
class SelectablePerkView : public View {
public:
    void Describe(Fields& f) override;

    virtual void Initialize(Ref<IPerkSelector> selector, PerkInstance perk);
    void Select() { _selector->Select(*this); }

    Ref<SceneObject> Root;
    PerkInstance Perk;

private:
    Ref<PerkView> _perkView;
    Ref<IPerkSelector> _selector;
};

/// A perk's card that is chosen with a tap.
class SelectablePerk final : public SelectablePerkView {
public:
    void Describe(Fields& f) override;

private:
    void OnWake() override;
    void OnDisable() override { ShowVfx(false); }
    void OnClick();
    void ShowVfx(bool shown);

    Ref<Button> _button;
    Ref<SceneObject> _vfx;
};

}  // namespace Korvane
