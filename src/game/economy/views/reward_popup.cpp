/*
 * Deals out one pooled card per reward with a staggered entrance, and on closing plays the claim
 * animations before the cards return to the pool.
 */
#include "game/economy/views/reward_popup.h"

#include "engine/data/fields.h"
#include "engine/scene/pool.h"
#include "engine/tweens/tweens.h"
#include "game/economy/views/reward_view.h"

namespace Korvane {

namespace {

constexpr float CardPopSeconds = 0.3f;
constexpr float CardStagger = 0.06f;

void PopIn(SceneObject& card, int place) {
    card.SetLocalScale(0);
    // `place` counts from 1, as the card is already in the list: the first waits 0.06 s, the third
    // 0.18 s.
    Tweens::Scale(card, 1, CardPopSeconds).SetEase(Ease::OutBack).SetDelay(CardStagger * place).OnRealTime();
}

}  // namespace

void RewardPopup::Describe(Fields& f) {
    Popup::Describe(f);
    f("viewPrefab", _viewPrefab, Template);
    f("container", _container);
}

void RewardPopup::Close() {
    // Closing may open it again, with cards that must stay.
    const std::vector<Ref<RewardView>> views = std::exchange(_views, {});
    Popup::Close();
    // All animations start before any card is despawned.
    for (const Ref<RewardView>& view : views) view->Animate(&Owner());
    for (const Ref<RewardView>& view : views) {
        // A card closed early may still be growing, and its tween would go on scaling it after
        // reuse.
        Tweens::Kill(view->Owner());
        Pool::Despawn(view->Owner());
    }
}

void RewardPopup::Initialize(const RewardList& data) {
    for (const auto& reward : data) {
        const Ref<RewardView> view = Pool::Spawn(_viewPrefab, _container);
        view->Initialize(reward);
        _views.push_back(view);
        PopIn(view->Owner(), Count(_views));
    }
}

}  // namespace Korvane
