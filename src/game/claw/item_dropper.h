#pragma once

#include <vector>

#include "framework/rarity/dropper_with_rarity.h"

namespace Korvane {

class MoxItem;

/// Draws item templates from the catalogue by `rarityRates`, leaving out those of `toIgnore`.
class ItemDropper final : public DropperWithRarities<Ref<MoxItem>> {
public:
    void Describe(Fields& f);

    std::vector<Ref<MoxItem>> GetDropables() const override;
    Ref<RaritySO> GetDropableRarity(const Ref<MoxItem>& item) const override;

private:
    std::vector<Ref<MoxItem>> _toIgnore;
};

}  // namespace Korvane
