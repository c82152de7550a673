#pragma once

#include "engine/core/enum_names.h"
#include "engine/tweens/tween.h"
#include "framework/views/view.h"
#include "framework/widgets/selector.h"

namespace Korvane {

/// A tab of the home screen's bottom bar, with a look for each of its states. When selected it widens to
/// `sizeSelected` and raises `onSelect`, which data binds to showing its page.
///
/// `Select` does not look at the state, so a locked tab keeps taps away from `button` with its own look.
class ButtonMenu final : public View, public ISelect {
public:
    enum class State_e { Locked, Unselected, Selected };

    void Describe(Fields& f) override;

    Ref<Engine::Button> Button() const override { return _button; }
    void Select() override;
    /// Does nothing to a locked tab.
    void Unselect() override;

    void Unlock();
    void Lock();

    State_e State() const { return _state; }

private:
    void OnStart() override { UpdateState(_state); }
    void UpdateState(State_e state);
    void ResetSize();

    Ref<Engine::Button> _button;
    State_e _state = State_e::Unselected;
    Event<> _onSelect;
    Event<> _onUnSelect;
    float _sizeSelected = 0;
    Vec2 _baseSize;
    Ref<SceneObject> _rect;
    Ref<SceneObject> _locked;
    Ref<SceneObject> _unSelected;
    Ref<SceneObject> _selected;
    Tween _sizeTween;
};
ENUM_NAMES(ButtonMenu::State_e, Locked, Unselected, Selected);

}  // namespace Korvane
