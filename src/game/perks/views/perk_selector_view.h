#pragma once

#include <vector>

#include "game/perks/views/selectable_perk_view.h"

namespace Korvane {

class PerkDropper;

/// Rolls perks and lays their cards into `slots`, one to each.
class PerkSelectorView final : public Component, public IPerkSelector {
public:
    void Describe(Fields& f) override;

    /// Offers `forcedPerks` first, bar those already at their last level, and draws the rest from the pool.
    std::vector<PerkInstance> Roll(const std::vector<Ref<PerkSO>>& forcedPerks = {});

    void Select(SelectablePerkView& view) override { onPerkSelected.Raise(view.Perk); }
    void Clear();

    Event<PerkInstance> onPerkSelected;
    std::vector<Ref<SelectablePerkView>> Views;

private:
    std::vector<Ref<PerkSO>> Draw(const std::vector<Ref<PerkSO>>& forcedPerks) const;

    Ref<PerkDropper> _dropper;
    Ref<SelectablePerkView> _perkviewPrefab;
    std::vector<Ref<SceneObject>> _slots;
    std::vector<PerkInstance> _choices;
};

}  // namespace Korvane
