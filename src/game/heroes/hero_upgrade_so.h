#pragma once

#include <algorithm>
#include <vector>

#include "engine/data/fields.h"
#include "game/economy/currency_price.h"

namespace Korvane {

/// A table of upgrade prices, for screens that want a list in place of a hero's price curves.
class HeroUpgradeSO final : public Asset {
public:
    struct Upgrade {
        void Describe(Fields& f) { f("Prices", Prices); }

        std::vector<CurrencyPrice> Prices;
    };

    void Describe(Fields& f) override { f("Upgrades", Upgrades, NotEmpty); }

    int MaxLevel() const { return Count(Upgrades); }
    /// The last prices hold past the end.
    const std::vector<CurrencyPrice>& operator[](int index) const {
        return Upgrades.at(std::min(index, MaxLevel() - 1)).Prices;
    }

    std::vector<Upgrade> Upgrades;
};

}  // namespace Korvane
