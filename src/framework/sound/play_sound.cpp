/*
 * Turns requests to play into calls on the scene's `SoundManager`. The variants of `PlaySound`
 * differ in how they choose pitch or clip in `PlayEffect()`, and end in the base's
 * `PlayEffect(float)`, which looks the manager up at each call. The cumulative one also keeps a
 * timer that its update runs down.
 */
#include "framework/sound/play_sound.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "framework/sound/sound_manager.h"
#include "framework/tools/singleton.h"

namespace Korvane {
namespace {

void DescribePitchRange(Fields& f, std::string_view key, Vec2& range) {
    f(key, range);
    // `std::clamp` in the cumulative sound needs a min that is not above the max.
    if (range.x <= 0 || range.x > range.y) f.Error(key, "must be [min, max], both above 0");
}

}  // namespace

void PlaySound::Describe(Fields& f) {
    f("clip", _clip, Required);
    f("volume", _volume, Between(0, 1));
}

void PlaySound::PlayEffect(float pitch) {
    if (const auto manager = Singleton::Get<SoundManager>()) manager->PlayEffect(_clip, _volume, pitch);
}

void PlayCumulativeSound::Describe(Fields& f) {
    PlaySound::Describe(f);
    f("startPitch", _startPitch, Positive);
    DescribePitchRange(f, "pitchClamp", _pitchClamp);
    f("pitchIncrease", _pitchIncrease);
    f("pitchResetTime", _pitchResetTime, NonNegative);
}

void PlayCumulativeSound::PlayEffect() {
    // Plays first and raises afterwards: from 1 by 0.1 within [1, 2], quick repeats sound at 1,
    // 1.1, 1.2 and so on up to 2.
    PlayEffect(_pitch);
    _pitch = std::clamp(_pitch + _pitchIncrease, _pitchClamp.x, _pitchClamp.y);
    _timer = _pitchResetTime;
}

void PlayCumulativeSound::OnUpdate() {
    // An expired timer stays at or below 0, so the pitch is reset once per run of repeats.
    if (_timer <= 0) return;
    _timer -= Time::Delta();
    if (_timer <= 0) _pitch = _startPitch;
}

void PlayRandomSounds::Describe(Fields& f) {
    // The base's `clip` is left out: every play overwrites it.
    f("clips", _clips, NotEmpty);
    f("volume", _volume, Between(0, 1));
}

void PlayRandomSounds::PlayEffect() {
    _clip = Random::Pick(_clips);
    PlayEffect(1);
}

void PlaySoundWithPitch::Describe(Fields& f) {
    PlaySound::Describe(f);
    f("pitch", _pitch, Positive);
}

void PlaySoundWithRandomPitch::Describe(Fields& f) {
    PlaySound::Describe(f);
    DescribePitchRange(f, "pitchRange", _pitchRange);
}

void PlaySoundWithRandomPitch::PlayEffect() { PlayEffect(Random::Range(_pitchRange.x, _pitchRange.y)); }

void PlayOnEnable::Describe(Fields& f) { f("playSound", _playSound); }

}  // namespace Korvane
