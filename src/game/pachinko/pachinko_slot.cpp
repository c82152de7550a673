/*
 * Counts the balls that fall into one slot and shows the count as a label, a bar and swapped
 * sprites. Initialize puts the slot back to zero and sets the held object, on which the visible
 * parts and the click action depend. Each trigger contact goes to the callback first; an empty
 * slot then only plays its effect, while a holding one raises Counter, from which the label, the
 * bar and IsFilled follow.
 */
#include "game/pachinko/pachinko_slot.h"

#include "engine/data/fields.h"
#include "engine/physics/collider.h"
#include "engine/render/particles.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/sound/play_sound.h"
#include "game/pachinko/board_parts.h"
#include "services/provider.h"

namespace Korvane {
namespace {

// Times the counter's punch as well, so both animations of one ball end together.
constexpr float FillSeconds = 0.5f;
constexpr Vec2 CounterPunch{0, 0.25f};

}  // namespace

void PachinkoSlot::Describe(Fields& f) {
    f("health", _health, Positive);
    f("icon", _icon);
    f("fillBar", _fillBar);
    f("button", _button);
    f("counter", _counter, Optional);
    f("sfx", _sfx);
    f("vfxNotEmpty", _vfxNotEmpty);
    f("vfxEmpty", _vfxEmpty);
    f("spritesSwap", _spritesSwap);
}

void PachinkoSlot::Initialize(std::shared_ptr<Pachinko::ObjectWrapper> object, OnEnter onEnter) {
    // A slot serves one game: what an earlier room counted here must not fill it for this one.
    _fill.Kill();
    _fillBar->SetFillAmount(0);
    Counter = 0;
    ShowCounter();
    for (const Ref<BoolSwapSprite>& sprite : _spritesSwap) sprite->Set(false);

    _onEnter = std::move(onEnter);
    _object = std::move(object);
    _button->Owner().SetActive(!IsEmpty());
    _icon->Owner().SetActive(!IsEmpty());
    // Cleared before the early return, so that an empty slot does not keep the click action of its
    // former object.
    _onClick = nullptr;
    if (IsEmpty()) return;
    _icon->SetSprite(_object->Icon);
    _onClick = _object->Display;
}

void PachinkoSlot::OnWake() {
    _button->onClick.Add(this, &PachinkoSlot::OnClick);
    ShowCounter();
}

void PachinkoSlot::OnTriggerEnter(Collider& other) {
    SceneObject& ball = Pachinko::BallOf(other);
    // Runs before the count changes, so the callback sees Counter without this ball.
    if (_onEnter) _onEnter(*this, ball);
    if (IsEmpty()) {
        _vfxEmpty->Restart();
        return;
    }
    _vfxNotEmpty->Restart();
    _sfx->PlayEffect();
    Services::Sdk().LightImpulse();
    ++Counter;
    ShowCounter();
    if (_counter) Tweens::PunchScale(_counter->Owner(), CounterPunch, FillSeconds);
    // With a health of 4, the second ball sends the bar to 0.5 and the fourth to 1; later balls
    // still count but leave the bar alone.
    if (Counter <= _health) {
        _fill.Kill();
        _fill = Tweens::To(*_fillBar, &Image::FillAmount, &Image::SetFillAmount,
                           static_cast<float>(Counter) / static_cast<float>(_health), FillSeconds)
                    .SetEase(Ease::Linear);
    }
    if (IsFilled()) {
        for (const Ref<BoolSwapSprite>& sprite : _spritesSwap) sprite->Set(true);
    }
}

void PachinkoSlot::ShowCounter() {
    if (_counter) _counter->SetText(std::to_string(Counter));
}

}  // namespace Korvane
