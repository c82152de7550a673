#include "game/heroes/hero_so.h"

#include <algorithm>

#include "framework/tools/singleton.h"
#include "game/claw/claw.h"
#include "game/combat/hero.h"
#include "game/economy/currency_so.h"
#include "game/heroes/hero_system.h"
#include "game/perks/perk_so.h"

namespace Korvane {

void HeroSO::Describe(Fields& f) {
    ItemSO::Describe(f);
    f("BigIcon", BigIcon);
    f("Stats", Stats, Required);
    f("Prefab", Prefab, Template);
    f("UnlockLevel", UnlockLevel, NonNegative);
    f("UnlockedByDefault", UnlockedByDefault);
    f("Buyable", Buyable);
    f("Price", Price, Required);
    f("FragmentPrice", FragmentPrice, Required);
    f("UpgradesPrices", UpgradesPrices);
    f("Upgrades", Upgrades, NotEmpty);
    f("DefaultClaws", DefaultClaws, Template, NotEmpty);
    f("PerkPool", PerkPool);
}

void HeroSO::OnLoaded(Fields& f) {
    // Unlocking never grants the top level, so one step would unlock a hero at level 0.
    if (MaxLevel() < 2) f.Error("Upgrades", "a hero needs two steps at least");
    // The hero list shows the second price of an upgrade as its fragments.
    if (UpgradesPrices.size() < 2 || UpgradesPrices[1].Currency() != FragmentPrice.Currency)
        f.Error("UpgradesPrices", "the second price must be in the currency of FragmentPrice");
    if (FragmentPrice.BasePrice() <= 0) f.Error("FragmentPrice", "it must be above 0");
    if (Count(Stats.StatDictionnary) != Count(EnumNames(StatType()).values))
        f.Error("Stats", "a hero needs every stat");
}

int HeroSO::Level() const { return Singleton::Get<HeroSystem>()->GetHeroLevel(*this); }

double HeroSO::OwnedFragments() const {
    return std::clamp(FragmentPrice.Currency->Amount(), 0.0, FragmentPrice.Price());
}

float HeroSO::FragmentPricePercent() const { return static_cast<float>(OwnedFragments() / FragmentPrice.Price()); }

// Both are made from the stored prices, which the currency's price reduction then lowers once; dividing last keeps
// whole prices whole.
CurrencyPrice HeroSO::NewPrice() const {
    const double missing = FragmentPrice.Price() - OwnedFragments();
    return CurrencyPrice(Price.Currency, Price.BasePrice() * missing / FragmentPrice.Price());
}

CurrencyPrice HeroSO::OwnedFragmentsPrice() const {
    return CurrencyPrice(FragmentPrice.Currency, FragmentPrice.BasePrice() * OwnedFragments() / FragmentPrice.Price());
}

bool HeroSO::IsBuyable() const { return Buyable && !UnlockedByDefault && Price.CanBuy(); }

std::vector<CurrencyPrice> HeroSO::GetUpgradePriceAt(int level) const {
    std::vector<CurrencyPrice> prices;
    for (const CurrencyPriceScaling& curve : UpgradesPrices) prices.push_back(curve.GetPrice(std::max(level - 1, 0)));
    return prices;
}

}  // namespace Korvane
