#pragma once

#include <vector>

#include "framework/views/popup.h"
#include "game/economy/reward.h"

namespace Korvane {

class RewardView;

/// Lists what was just granted. When it closes, each reward plays its claim animation.
class RewardPopup final : public PopupOf<RewardList> {
public:
    void Describe(Fields& f) override;
    void Close() override;

private:
    void Initialize(const RewardList& data) override;

    Ref<RewardView> _viewPrefab;
    Ref<SceneObject> _container;
    std::vector<Ref<RewardView>> _views;
};

}  // namespace Korvane
