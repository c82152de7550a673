/*
 * Fills a row of slots with perk cards. Roll clears the old row, draws perks, makes an instance of
 * each at its next level and spawns its card; the caller gets a copy of the list, which outlives
 * the next Clear.
 */
#include "game/perks/views/perk_selector_view.h"

#include "engine/scene/pool.h"
#include "framework/tools/singleton.h"
#include "game/perks/perk_dropper.h"
#include "game/perks/perk_system.h"

namespace Korvane {

void PerkSelectorView::Describe(Fields& f) {
    f("dropper", _dropper);
    f("perkviewPrefab", _perkviewPrefab, Template);
    f("slots", _slots, NotEmpty);
    f("onPerkSelected", onPerkSelected);
}

std::vector<PerkInstance> PerkSelectorView::Roll(const std::vector<Ref<PerkSO>>& forcedPerks) {
    Clear();
    for (const Ref<PerkSO>& perk : Draw(forcedPerks)) {
        // The number of cards so far is the slot index, so the card must join Views only after it
        // is spawned.
        const Ref<SelectablePerkView> view = Pool::Spawn(_perkviewPrefab, _slots[Views.size()]);
        view->Initialize(this, _choices.emplace_back(Singleton::Get<PerkSystem>()->CreatePerkInstance(perk)));
        Views.push_back(view);
    }
    return _choices;
}

std::vector<Ref<PerkSO>> PerkSelectorView::Draw(const std::vector<Ref<PerkSO>>& forcedPerks) const {
    std::vector<Ref<PerkSO>> perks = forcedPerks;
    // Forced perks skip the pool and its limits; only a maxed one is left out.
    std::erase_if(perks, [](const Ref<PerkSO>& perk) { return Singleton::Get<PerkSystem>()->IsMaxed(perk); });

    // A full row is drawn, because a forced perk may come up again and is shown only once.
    for (const Ref<PerkSO>& perk : _dropper->Drop(Count(_slots))) {
        if (!Contains(perks, perk)) perks.push_back(perk);
    }
    // With 3 slots, 1 forced perk and 3 others drawn, the list holds 4 and the last drawn is cut.
    perks.resize(std::min(perks.size(), _slots.size()));
    return perks;
}

void PerkSelectorView::Clear() {
    for (const Ref<SelectablePerkView>& view : std::exchange(Views, {})) Pool::Despawn(view->Owner());
    _choices.clear();
}

}  // namespace Korvane
