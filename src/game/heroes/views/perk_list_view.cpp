/*
 * Builds one row for each perk in a hero's pool and shows or hides the panel that holds them.
 * `Initialize` replaces the rows, so it has to come before `Open`, which only reveals and animates
 * what is there. Each row gets this view as its selector, and its choice returns through `Select`,
 * which opens the perk's card.
 */
#include "game/heroes/views/perk_list_view.h"

#include <algorithm>

#include "engine/core/collections.h"
#include "engine/data/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "framework/rarity/rarity_so.h"
#include "framework/tools/singleton.h"
#include "framework/views/pooled_views.h"
#include "game/heroes/hero_so.h"
#include "game/hud/transitions.h"
#include "game/perks/perk_system.h"

namespace Korvane {

namespace {

constexpr float PopInSeconds = 0.15f;
constexpr float SecondsBetweenRows = 0.025f;

}  // namespace

void PerkListView::Describe(Fields& f) {
    f("open", _open);
    f("close", _close);
    f("root", _root);
    f("perkViewPrefab", _perkViewPrefab, Template);
    f("scrollRect", _scrollRect);
}

void PerkListView::OnWake() {
    _open->onClick.Add(this, &PerkListView::Open);
    _close->onClick.Add(this, &PerkListView::Close);
}

void PerkListView::Initialize(const HeroSO& hero) {
    DespawnAll(_views);
    std::vector<Ref<PerkSO>> pool = hero.PerkPool;
    // The sort works on a copy, as the hero is const. Being stable, it keeps perks of equal rarity
    // in the order of the hero's pool.
    std::stable_sort(pool.begin(), pool.end(), ByKey([](const Ref<PerkSO>& perk) { return perk->Rarity->Order; }));
    const PerkSystem& perks = *Singleton::Get<PerkSystem>();
    for (const Ref<PerkSO>& perk : pool) {
        const Ref<SelectablePerkView> row = _views.emplace_back(Pool::Spawn(_perkViewPrefab, &_scrollRect->Content()));
        row->Initialize(this, perks.CreatePerkInstance(perk));
    }
}

void PerkListView::Open() {
    _root->SetActive(true);
    for (int i = 0; i < Count(_views); ++i) {
        // Row i waits i times 0.025 seconds, so the eleventh starts after a quarter of a second.
        ScaleIn(*_views[i]->Root, 0, PopInSeconds).SetDelay(SecondsBetweenRows * static_cast<float>(i));
    }
    _scrollRect->SetVerticalPosition(1);
}

void PerkListView::Close() { _root->SetActive(false); }

void PerkListView::Select(SelectablePerkView& view) { Singleton::Get<PerkSystem>()->OpenInfos(view.Perk); }

}  // namespace Korvane
