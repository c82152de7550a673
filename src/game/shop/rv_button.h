#pragma once

#include <string>

#include "engine/scene/component.h"
#include "framework/korvane.h"

namespace Engine {
class Button;
}

namespace Korvane {

/// The button of every rewarded video. The answer comes some frames after the tap, even if the button is hidden by
/// then.
class RVButton final : public Component {
public:
    void Describe(Fields& f) override;

    /// The name of the video's placement.
    const std::string& RewardType() const { return _rewardType; }

    void ShowRewarded();

    /// A screen calls this whenever it puts the button on offer.
    void Shown() const;

    Ref<Engine::Button> Button;

    /// True when the video was watched to its end.
    Event<bool> onReward;

private:
    void OnWake() override;

    std::string _rewardType;
};

}  // namespace Korvane
