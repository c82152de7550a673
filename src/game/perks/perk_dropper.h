#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "framework/rarity/dropper_with_rarity.h"

namespace Korvane {

class PerkSO;

/// Draws perks from the run's pool, by rarity.
class PerkDropper : public Component {
public:
    void Describe(Fields& f) override { f("dropper", _dropper, Required); }

    /// Up to `amount` different perks.
    virtual std::vector<Ref<PerkSO>> Drop(int amount) { return _dropper.Drop(amount); }

private:
    class Dropper final : public DropperWithRarity<Ref<PerkSO>> {
    public:
        std::vector<Ref<PerkSO>> GetDropables() const override;
        Ref<RaritySO> GetDropableRarity(const Ref<PerkSO>& perk) const override;
    };

    Dropper _dropper;
};

}  // namespace Korvane
