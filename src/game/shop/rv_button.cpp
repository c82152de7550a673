/*
 * Taps on the wrapped button become requests for a rewarded video, and the answer goes out through
 * `onReward`.
 */
#include "game/shop/rv_button.h"

#include "engine/data/fields.h"
#include "engine/ui/button.h"
#include "services/provider.h"

namespace Korvane {

void RVButton::Describe(Fields& f) {
    f("rewardType", _rewardType, NotEmpty);
    f("Button", Button);
    f("onReward", onReward);
}

void RVButton::ShowRewarded() {
    // The callback tests its `Ref` before raising, as this component can be gone by then.
    Services::Sdk().ShowRewardedVideo(_rewardType, [self = Ref<RVButton>(this)](bool watched) {
        if (self) self->onReward.Raise(watched);
    });
}

void RVButton::Shown() const { Services::Sdk().Report(Services::Analytics::VideoButtonShown{_rewardType}); }

void RVButton::OnWake() { Button->onClick.Add(this, &RVButton::ShowRewarded); }

}  // namespace Korvane
