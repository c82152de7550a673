#pragma once

#include "engine/scene/component.h"
#include "engine/tweens/tween.h"
#include "framework/korvane.h"

namespace Engine {
class Button;
class Slider;
}  // namespace Engine

namespace Korvane {

/// A switch whose knob, the slider, slides to 1 when on and to 0 when off, in `toggleSpeed` seconds.
class KorvToggle final : public Component {
public:
    void Describe(Fields& f) override;

    void Toggle();

    /// Moves the knob at once, and tells no one.
    void SetValue(bool value);

    Event<bool> onToggle;

private:
    void OnWake() override;

    Ref<Button> _button;
    Ref<Slider> _slider;
    bool _value = false;
    float _toggleSpeed = 0.2f;
    Tween _slide;
};

/// The settings panel: the volumes of music and sounds, vibration, and the privacy settings. It reads the values
/// when it first wakes; the sound manager saves the volumes, and vibration lasts until the game closes.
class SettingsMenu final : public Component {
public:
    void Describe(Fields& f) override;

private:
    void OnWake() override;

    Ref<Button> _close;
    Ref<Button> _privacy;
    Ref<Slider> _music;
    Ref<Slider> _sounds;
    Ref<KorvToggle> _vibration;
};

}  // namespace Korvane
