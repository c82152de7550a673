#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/collections.h"
#include "engine/data/fields.h"
#include "framework/rarity/rarity_rates.h"
#include "framework/rarity/rarity_so.h"
#include "framework/tools/dropper.h"

namespace Korvane {

/// A dropper that races the rarities for each pick, and then draws evenly from the best one that has values left.
/// Key: `rarityRates`. A value whose rarity has no rate is never drawn; one whose rate is 0, only as a last resort.
template <class T>
class DropperWithRarity : public Dropper<T> {
public:
    void Describe(Fields& f) { f("rarityRates", _rarityRates, NotEmpty); }

    std::vector<T> Drop(int amount) override {
        std::vector<T> pool = this->GetDropables();
        std::erase_if(pool, [this](const T& value) { return !_rarityRates.Contains(GetDropableRarity(value)); });
        return this->DrawFrom(std::move(pool), amount, [this](std::vector<T>& left) {
            const std::vector<Ref<RaritySO>> ranking = OrderedRarities(_rarityRates);
            Random::Shuffle(left);
            return std::min_element(left.begin(), left.end(),
                                    ByKey([&](const T& value) { return IndexOf(ranking, GetDropableRarity(value)); }));
        });
    }

    virtual Ref<RaritySO> GetDropableRarity(const T& value) const = 0;

protected:
    RarityRates _rarityRates;
};

template <class T>
using DropperWithRarities = DropperWithRarity<T>;

}  // namespace Korvane
