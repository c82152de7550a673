/*
 * Connects the controls of the settings panel to the sound manager and the SDK, and runs the
 * on/off switch used for vibration. The panel first copies the present values into its controls
 * and only then listens, so that filling them in does not count as a change by the player. Later
 * changes are passed on at once.
 */
#include "game/home/settings_menu.h"

#include "engine/data/fields.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "framework/sound/sound_manager.h"
#include "framework/tools/singleton.h"
#include "services/provider.h"

namespace Korvane {

namespace {

float Knob(bool value) { return value ? 1.0f : 0.0f; }

}  // namespace

void KorvToggle::Describe(Fields& f) {
    f("button", _button, Required);
    f("slider", _slider, Required);
    f("value", _value);
    f("toggleSpeed", _toggleSpeed, NonNegative);
    f("onToggle", onToggle);
}

void KorvToggle::OnWake() {
    _slider->SetValueSilently(Knob(_value));
    _button->onClick.Add(this, &KorvToggle::Toggle);
}

void KorvToggle::Toggle() {
    _value = !_value;
    // A click during a slide first ends that slide, so that two never drive the knob together.
    // Switched on and clicked again halfway, the knob jumps to 1 and slides from there to 0.
    _slide.Complete();
    _slide =
        Tweens::Value(_slider.Get(), _slider->Value(), Knob(_value), _toggleSpeed, [slider = _slider](float value) {
            slider->SetValue(value);
        }).SetEase(Ease::Linear);
    // Raised as the slide begins, so listeners hear the new value before the knob arrives.
    onToggle.Raise(_value);
}

void KorvToggle::SetValue(bool value) {
    _value = value;
    if (_slider->Value() != Knob(value)) _slider->SetValueSilently(Knob(value));
}

void SettingsMenu::Describe(Fields& f) {
    f("close", _close, Required);
    f("privacy", _privacy, Required);
    f("music", _music, Required);
    f("sounds", _sounds, Required);
    f("vibration", _vibration, Required);
}

void SettingsMenu::OnWake() {
    _close->onClick.Add(this, [this] { Owner().SetActive(false); });
    _privacy->onClick.Add(this, [] { Services::Sdk().ShowPrivacySettings(); });

    SoundManager& sound = *Singleton::Get<SoundManager>();
    _music->SetValueSilently(sound.MusicVolumeScale());
    _music->onValueChanged.Add(this, [](float volume) { Singleton::Get<SoundManager>()->SetMusicVolume(volume); });
    _sounds->SetValueSilently(sound.EffectVolumeScale());
    _sounds->onValueChanged.Add(this, [](float volume) { Singleton::Get<SoundManager>()->SetEffectVolume(volume); });

    _vibration->SetValue(Services::Sdk().hapticsEnabled);
    _vibration->onToggle.Add(this, [](bool on) { Services::Sdk().hapticsEnabled = on; });
}

}  // namespace Korvane
