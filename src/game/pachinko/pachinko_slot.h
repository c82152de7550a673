#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/physics/contact_listener.h"
#include "engine/scene/component.h"
#include "engine/tweens/tween.h"
#include "game/pachinko/pachinko.h"

namespace Engine {
class Button;
class Image;
class Label;
class Particles;
}  // namespace Engine

namespace Korvane {

class BoolSwapSprite;
class PlaySound;

/// One reward slot under a pachinko board. Every ball that falls into its trigger is handed to the board, and counts
/// when the slot holds something; `health` balls fill it.
class PachinkoSlot final : public Component, public ContactListener {
public:
    using OnEnter = std::function<void(PachinkoSlot&, SceneObject&)>;

    void Describe(Fields& f) override;

    /// Empties the slot of balls, then shows `object`, or nothing for none. `onEnter` hears every ball that enters.
    void Initialize(std::shared_ptr<Pachinko::ObjectWrapper> object, OnEnter onEnter);

    bool IsFilled() const { return Counter >= _health; }
    bool IsEmpty() const { return _object == nullptr; }
    const std::shared_ptr<Pachinko::ObjectWrapper>& Object() const { return _object; }

    /// Its place in the board's row.
    int Index = 0;
    /// The balls received.
    int Counter = 0;

private:
    void OnWake() override;
    void OnTriggerEnter(Collider& other) override;
    void OnClick() { Call(_onClick); }
    void ShowCounter();

    int _health = 1;
    Ref<Image> _icon;
    Ref<Image> _fillBar;
    Ref<Button> _button;
    Ref<Label> _counter;
    Ref<PlaySound> _sfx;
    Ref<Particles> _vfxNotEmpty;
    Ref<Particles> _vfxEmpty;
    std::vector<Ref<BoolSwapSprite>> _spritesSwap;

    std::shared_ptr<Pachinko::ObjectWrapper> _object;
    OnEnter _onEnter;
    Callback _onClick;
    Tween _fill;
};

}  // namespace Korvane
