/*
 * Runs the modal screens: `ShowScreen` creates one from its template, and `Ask` starts a routine
 * that waits for `Answer`, then removes the screen and calls back. The answer can come from
 * outside or, as with the video card, from the screen's own update. The privacy screen also writes
 * its switch to the preferences, where the provider looks before it logs a report.
 */
#include "services/local/screens.h"

#include <cmath>

#include "engine/core/per_game.h"
#include "engine/core/time.h"
#include "engine/data/catalog.h"
#include "engine/data/fields.h"
#include "engine/localization/localization.h"
#include "engine/localization/number_text.h"
#include "engine/prefs/prefs.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "services/store.h"

namespace Services {

using namespace Engine;

namespace {

constexpr std::string_view AnalyticsKey = "PRIVACY_ANALYTICS";

}  // namespace

void Prompt::Ask(std::function<void(bool)> onAnswer) { StartRoutine(AwaitAnswer(std::move(onAnswer))); }

void Prompt::Answer(bool yes) { _answer = _answer.value_or(yes); }

Routine Prompt::AwaitAnswer(std::function<void(bool)> onAnswer) {
    // Waits before it looks, so even a prompt answered at once calls back in a later frame.
    do co_await NextFrame();
    while (!_answer);
    // Hidden first, so that a screen opened by the callback does not meet this one. `_answer` is
    // still read after `Destroy`, so the object must outlive this step.
    Owner().SetActive(false);
    Owner().Destroy();
    // The function may be empty, as from `ShowPrivacySettings`; invoking it directly would then
    // throw.
    Call(onAnswer, *_answer);
}

void StoreSheet::Describe(Fields& f) {
    f("picture", _picture);
    f("title", _title);
    f("price", _price);
}

void StoreSheet::Show(const Product& product, bool isOwned) {
    _picture->SetSprite(product.Picture());
    _title->SetText(product.Title());
    _price->SetText(isOwned ? Translate("store_owned") : LocalizePrice(product.GetPrice()));
}

void VideoCard::Describe(Fields& f) {
    f("seconds", _seconds, Positive);
    f("progress", _progress);
    f("countdown", _countdown);
}

void VideoCard::OnUpdate() {
    _played += Time::RealDelta();
    _progress->SetFillAmount(_played / _seconds);
    // Rounded up: of 3 seconds, 0.4 played leaves 2.6 and shows 3, and 0 appears only at the end.
    _countdown->SetText(Translate("video_reward_in", static_cast<int>(std::ceil(_seconds - _played))));
    if (_played >= _seconds) Answer(true);
}

bool PrivacyScreen::IsAnalyticsAllowed() { return Prefs::GetBool(AnalyticsKey, true); }

void PrivacyScreen::Describe(Fields& f) { f("analytics", _analytics); }

void PrivacyScreen::OnWake() {
    // Set silently and before the listener is added, so that opening the screen does not store the
    // default as a choice.
    _analytics->SetOnSilently(IsAnalyticsAllowed());
    _analytics->onValueChanged.Add(this, [](bool allowed) { Prefs::SetBool(AnalyticsKey, allowed); });
}

SceneObject& ShowScreen(std::string_view name) { return *Instantiate(PerGame<Catalog>().Get<SceneObject>(name)); }

}  // namespace Services
