/*
 * Indexes the views by the stat they show and keeps them in step with the player's Stats. When the
 * player reports a change, the views are rewritten at once and the subscription is renewed; a
 * change of a single stat updates its one view, after the delay if there is one.
 */
#include "game/hud/player_stats_view.h"

#include "engine/data/fields.h"
#include "engine/tweens/tweens.h"
#include "framework/stats/stats.h"
#include "framework/stats/views/stat_view.h"
#include "framework/tools/singleton.h"
#include "game/run/player.h"

namespace Korvane {

void PlayerStatsView::Describe(Fields& f) {
    f("statViews", _statViews);
    f("delay", _delay);
}

void PlayerStatsView::OnLoaded(Fields& f) {
    for (const Ref<StatView>& view : _statViews) {
        if (_views.Contains(view->Type())) f.Error("statViews", "two views show the same stat");
        _views[view->Type()] = view;
    }
}

void PlayerStatsView::OnStart() {
    Singleton::Get<Player>()->onStatChanged.Add(this, &PlayerStatsView::OnPlayerStatsChanged);
    OnPlayerStatsChanged();
}

void PlayerStatsView::OnPlayerStatsChanged() {
    Stats& stats = Singleton::Get<Player>()->Stats;
    // This runs again at each report from the player, and without the removal the same Stats could
    // call OnStatChanged twice.
    stats.onStatChanged.RemoveAll(this);
    stats.onStatChanged.Add(this, &PlayerStatsView::OnStatChanged);
    for (const auto& [type, view] : _views) {
        if (stats.StatDictionnary.Contains(type)) view->SetFormat(stats[type], false);
    }
}

void PlayerStatsView::OnStatChanged(StatType type, float value) {
    if (!_views.Contains(type)) return;
    // Holds the value passed in, so a delayed update shows the stat as it was at the change.
    const auto show = [this, type, value] { _views.At(type)->SetFormat(value, true); };
    if (_delay <= 0) return show();
    Tweens::Delay(this, _delay, show).OnRealTime();
}

}  // namespace Korvane
