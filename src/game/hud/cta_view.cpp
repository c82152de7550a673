/*
 * Fades the hint in and out, and hides it when the game enters a state other than gameplay or the
 * minigame. A delayed request ends in the plain `Show`, so the lock counts as it stands when the
 * delay is over, not when the request was made.
 */
#include "game/hud/cta_view.h"

#include "engine/data/fields.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/group.h"
#include "engine/ui/label.h"
#include "framework/tools/singleton.h"
#include "game/hud/transitions.h"
#include "game/run/game_state_machine.h"

namespace Korvane {

namespace {

constexpr float ShowSeconds = 0.5f;
constexpr float HideSeconds = 0.25f;

}  // namespace

void CTAView::Describe(Fields& f) {
    f("canvasGroup", _canvasGroup);
    f("label", _label);
    f("hint", _hint, NotEmpty);
}

void CTAView::SetHint(const TextKey& key) { _label->SetKey(key.empty() ? _hint : key); }

void CTAView::Show() {
    // Only a fully visible hint is left alone; one that is partly faded gets a new fade towards 1.
    if (_lock || _canvasGroup->alpha == 1) return;
    _hidden = false;
    Fade(*_canvasGroup, 1, ShowSeconds);
}

void CTAView::Show(float delay) {
    _showTween = Tweens::Delay(this, delay, [this] { Show(); }).OnRealTime();
}

void CTAView::Hide() {
    if (_lock) return;
    // Also while hidden: a player who touches the machine in time needs no hint.
    _showTween.Kill();
    // Keeps repeated calls from starting the fade again.
    if (_hidden) return;
    _hidden = true;
    Fade(*_canvasGroup, 0, HideSeconds);
}

void CTAView::OnWake() {
    // Only the instance accepted as the singleton follows the game's state.
    if (Singleton::Set(this)) Singleton::Get<GameStateMachine>()->onStateChanged.Add(this, &CTAView::OnStateChanged);
}

// The daily game steers its claws outside a run.
void CTAView::OnStateChanged() {
    const GameStateMachine::State state = Singleton::Get<GameStateMachine>()->CurrentState();
    if (state != GameStateMachine::State::Gameplay && state != GameStateMachine::State::Minigame) Hide();
}

}  // namespace Korvane
