/*
 * Rebuilds the list of perk cards whenever the view is enabled, and also on each added perk if
 * live updates are on. Cards come from the pool, hand their taps back to this view as their
 * selector, and grow in one after another.
 */
#include "game/perks/views/player_perks_view.h"

#include "engine/data/fields.h"
#include "engine/scene/pool.h"
#include "engine/tweens/tweens.h"
#include "framework/tools/singleton.h"
#include "game/perks/perk_system.h"

namespace Korvane {
namespace {

constexpr float GrowSeconds = 0.25f;
constexpr float SecondsBetweenCards = 0.05f;

}  // namespace

void PlayerPerksView::Describe(Fields& f) {
    f("updateLive", _updateLive);
    f("perkViewPrefab", _perkViewPrefab, Template);
    f("container", _container);
}

void PlayerPerksView::OnStart() {
    if (_updateLive) Singleton::Get<PerkSystem>()->onPerkAdded.Add(this, &PlayerPerksView::Rebuild);
}

void PlayerPerksView::Rebuild() {
    for (const Ref<SelectablePerkView>& view : std::exchange(_views, {})) Pool::Despawn(view->Owner());
    for (const PerkInstance& perk : Singleton::Get<PerkSystem>()->Perks()) {
        const Ref<SelectablePerkView> view = Pool::Spawn(_perkViewPrefab, _container);
        view->Initialize(this, perk);
        // A pooled card may still carry a tween from its last use, which would fight the new one
        // over the scale.
        Tweens::Kill(*view->Root);
        view->Root->SetLocalScale(0);
        // The delay counts the cards already listed, so the first starts at once and the third
        // after 0.1 seconds.
        Tweens::Scale(*view->Root, 1, GrowSeconds)
            .SetEase(Ease::OutBack)
            .SetDelay(SecondsBetweenCards * static_cast<float>(_views.size()))
            .OnRealTime();
        _views.push_back(view);
    }
}

void PlayerPerksView::Select(SelectablePerkView& view) { Singleton::Get<PerkSystem>()->OpenInfos(view.Perk); }

}  // namespace Korvane
