/*
 * Floats numbers from pooled text objects that go back to the pool after a fixed time. The shared
 * base places the popup and writes the number without its sign; the two spawners then choose size
 * and colour. A critical hit is restyled last and gets an extra effect at its own spawn point.
 */
#include "game/combat/views/health_popups.h"

#include "engine/core/random.h"
#include "engine/data/fields.h"
#include "engine/scene/pool.h"
#include "framework/tools/digit_extension.h"
#include "framework/widgets/text_setters.h"

namespace Korvane {

namespace {

constexpr float PopupSeconds = 0.7f;
constexpr float PlainTextSize = 36;
constexpr float CriticalTextSize = 85;

}  // namespace

void NumberPopupSpawner::Describe(Fields& f) {
    f("spawnPoint", _spawnPoint);
    f("hitColor", _hitColor);
    f("healColor", _healColor);
    f("hitCritColor", _hitCritColor);
    f("critVFX", _critVFX, Template);
    f("critSpawnpoint", _critSpawnpoint);
}

// The popup comes from a pool and may still carry the look of its last use, critical size and
// colour included. Whoever calls this must therefore set both each time.
Ref<SetText> NumberPopupSpawner::Spawn(Ref<SetText> original, float value, Vec2 offset) const {
    const Ref<SetText> popup =
        Pool::Spawn(original, nullptr, {_spawnPoint->Position() + offset, _spawnPoint->Rotation()});
    Pool::DespawnAfter(popup->Owner(), PopupSeconds);
    popup->Write(DigitExtension::Format(std::abs(value)));
    return popup;
}

// Has to run after the plain size and colour are set, since it overwrites both.
void NumberPopupSpawner::MarkCritical(SetText& popup, float textSize) const {
    Pool::Spawn(_critVFX, nullptr, {_critSpawnpoint->Position(), 0});
    popup.SetSize(textSize);
    popup.SetColor(_hitCritColor);
}

void HealthPopupSpawner::Describe(Fields& f) {
    NumberPopupSpawner::Describe(f);
    f("popupPrefab", _popupPrefab, Template);
    f("range", _range, NonNegative);
    f("textSize", _textSize, Positive);
    f("critTextSize", _critTextSize, Positive);
}

Ref<SetText> HealthPopupSpawner::SpawnPopup(float value) const {
    // The random point lies within a circle of radius 1, so a range of 2 puts the number at most 2
    // units from the spawn point.
    const Ref<SetText> popup = Spawn(_popupPrefab, value, Random::InsideUnitCircle() * _range);
    popup->SetSize(_textSize);
    return popup;
}

// The sign plays no part here: 7 and -7 both show the same number in the hit colour.
void HealthPopupSpawner::OnHit(float amount, bool isCrit) const {
    if (amount == 0) return;
    const Ref<SetText> popup = SpawnPopup(amount);
    popup->SetColor(_hitColor);
    if (isCrit) MarkCritical(*popup, _critTextSize);
}

void HealthPopupSpawner::OnHeal(float amount) const {
    // A perk that raises a rate heals by that fraction, which would read "0".
    if (std::abs(amount) > 0.5f) SpawnPopup(amount)->SetColor(_healColor);
}

void HitPopupSpawner::Describe(Fields& f) {
    NumberPopupSpawner::Describe(f);
    f("popup", _popup, Template);
}

void HitPopupSpawner::OnHealthChanged(float amount, bool isCrit) const {
    if (amount == 0) return;
    const Ref<SetText> popup = Spawn(_popup, amount, {});
    // The text has lost its sign, so the colour alone tells the direction: -12 and 12 read the
    // same, the first in the hit colour and the second in the heal colour.
    popup->SetColor(amount < 0 ? _hitColor : _healColor);
    popup->SetSize(PlainTextSize);
    if (isCrit) MarkCritical(*popup, CriticalTextSize);
}

}  // namespace Korvane
