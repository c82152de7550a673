/*
 * Keeps a tab's width and its three looks in step with its state. Selecting animates the width,
 * while the other changes of state set the base size at once, and `UpdateState` then turns on the
 * one look that fits.
 */
#include "game/home/button_menu.h"

#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/button.h"

namespace Korvane {

namespace {

constexpr float WidenSeconds = 0.5f;

}  // namespace

void ButtonMenu::Describe(Fields& f) {
    f("button", _button, Required);
    f("state", _state);
    f("onSelect", _onSelect);
    f("onUnSelect", _onUnSelect);
    f("sizeSelected", _sizeSelected, Positive);
    f("baseSize", _baseSize);
    f("rect", _rect, Required);
    f("locked", _locked, Required);
    f("unSelected", _unSelected, Required);
    f("selected", _selected, Required);
}

void ButtonMenu::Select() {
    _onSelect.Raise();
    // Two running tweens would both write the size. The new one starts from the size reached so
    // far, so there is no jump.
    _sizeTween.Kill();
    const Vec2 wide{_sizeSelected, _baseSize.y};
    _sizeTween = Tweens::Value(_rect.Get(), _rect->Size(), wide, WidenSeconds, [rect = _rect](Vec2 size) {
                     rect->SetSize(size);
                 }).SetEase(Ease::OutBack);
    UpdateState(State_e::Selected);
}

void ButtonMenu::Unselect() {
    // Without this a locked tab would end up in the unselected state, and so be unlocked.
    if (_state == State_e::Locked) return;
    _onUnSelect.Raise();
    ResetSize();
    UpdateState(State_e::Unselected);
}

void ButtonMenu::Unlock() {
    ResetSize();
    UpdateState(State_e::Unselected);
}

void ButtonMenu::Lock() {
    ResetSize();
    UpdateState(State_e::Locked);
}

void ButtonMenu::UpdateState(State_e state) {
    _state = state;
    _locked->SetActive(state == State_e::Locked);
    _unSelected->SetActive(state == State_e::Unselected);
    _selected->SetActive(state == State_e::Selected);
}

void ButtonMenu::ResetSize() {
    // A tween left running would overwrite the base size on its next step.
    _sizeTween.Kill();
    _rect->SetSize(_baseSize);
}

}  // namespace Korvane
