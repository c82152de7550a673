#pragma once

#include <vector>

#include "framework/stats/stats.h"
#include "game/economy/currency_price.h"
#include "game/economy/item_so.h"
#include "game/heroes/hero_upgrades.h"

namespace Korvane {

class Hero;

/// The definition of a playable hero. Only its level is saved; the `HeroSystem` rebuilds the rest from here.
class HeroSO final : public ItemSO {
public:
    void Describe(Fields& f) override;
    void OnLoaded(Fields& f) override;

    /// A hero is never a live item.
    std::shared_ptr<Item> Create() override { return nullptr; }
    std::shared_ptr<Item> Deserialize(const Serializer&) override { return Create(); }

    int Level() const;
    int MaxLevel() const { return static_cast<int>(Upgrades.size()); }

    /// The share of `FragmentPrice` that the player owns, from 0 to 1.
    float FragmentPricePercent() const;
    /// `Price`, less that share.
    CurrencyPrice NewPrice() const;
    /// The fragments owned, up to `FragmentPrice`, which a purchase with the other currency takes too.
    CurrencyPrice OwnedFragmentsPrice() const;
    /// Asks for the full `Price`, whatever the fragments.
    bool IsBuyable() const;

    /// What it costs, all together, to go from `level` to the next.
    std::vector<CurrencyPrice> GetUpgradePriceAt(int level) const;

    Sprite BigIcon;
    /// The base values, and the modifiers of the levels reached.
    Korvane::Stats Stats;
    Ref<Hero> Prefab;
    /// Only shown, on a locked hero and when above 0.
    int UnlockLevel = 0;
    bool UnlockedByDefault = false;
    bool Buyable = false;
    CurrencyPrice Price;
    CurrencyPrice FragmentPrice;
    std::vector<CurrencyPriceScaling> UpgradesPrices;
    /// The first is what level 1 grants, so it holds the starting bag.
    std::vector<HeroUpgrade_s> Upgrades;
    std::vector<Ref<Claw>> DefaultClaws;
    std::vector<Ref<PerkSO>> PerkPool;

private:
    double OwnedFragments() const;
};

}  // namespace Korvane
