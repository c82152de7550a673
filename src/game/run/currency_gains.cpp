/*
 * Turns a finished level and the earned share into currency. Amounts grow with the level, by a
 * curve or by a power, and are rounded down to whole units before they are paid to one currency,
 * split at random, or divided between the fragments of unlocked and locked heroes.
 */
#include "game/run/currency_gains.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/data/fields.h"
#include "framework/tools/singleton.h"
#include "game/economy/currency_reward.h"
#include "game/economy/currency_so.h"
#include "game/heroes/hero_so.h"
#include "game/heroes/hero_system.h"

namespace Korvane {
namespace {

using Currencies = std::vector<Ref<CurrencySO>>;

// Levels count from 1 and curves from 0, so level 5 reads index 4.
int CurveIndex(int level) { return std::max(level - 1, 0); }

double ShareOf(const PriceLevel& curve, int level, float multiplier) {
    return std::floor(curve.Get(CurveIndex(level)) * multiplier);
}

void Distribute(double amount, const Currencies& currencies) {
    for (const std::shared_ptr<Reward>& share : DistributeAmount(amount, currencies)) share->Claim();
}

}  // namespace

void CurrencyGain::Describe(Fields& f) { f("MinimumLevel", MinimumLevel, NonNegative); }

void SimpleGain::Describe(Fields& f) {
    CurrencyGain::Describe(f);
    f("currency", _currency);
    f("priceLevel", _priceLevel);
}

void SimpleGain::Claim(const LevelData&, int level, int, float multiplier) {
    _currency->Add(ShareOf(*_priceLevel, level, multiplier));
}

void MultiGain::Describe(Fields& f) {
    CurrencyGain::Describe(f);
    f("currencies", _currencies, NotEmpty);
    f("priceLevel", _priceLevel);
}

void MultiGain::Claim(const LevelData&, int level, int, float multiplier) {
    Currencies left = _currencies;
    // The total is a whole number and each part is at least 1, so the loop ends. With 10 to split
    // among three currencies, the first may draw 7 and the second 2, which leaves 1 for the third.
    for (double total = ShareOf(*_priceLevel, level, multiplier); total > 0;) {
        // The last currency takes the whole remainder, so the list cannot run out while something
        // is left to pay.
        const double part = left.size() == 1
                                ? total
                                : std::min<double>(std::floor(Random::Range(1.0f, static_cast<float>(total))), total);
        const auto picked = left.begin() + Random::Range(0, Count(left));
        (*picked)->Add(part);
        left.erase(picked);
        total -= part;
    }
}

void HeroFragmentGain::Describe(Fields& f) {
    CurrencyGain::Describe(f);
    f("baseAmount", _baseAmount, NonNegative);
    f("scale", _scale, Positive);
    f("percentageOfLockedHeroFragment", _percentageOfLockedHeroFragment, Between(0, 1));
}

void HeroFragmentGain::Claim(const LevelData&, int level, int, float multiplier) {
    const HeroSystem& roster = *Singleton::Get<HeroSystem>();
    Currencies unlocked;
    // A set, so that locked heroes who share a fragment currency count once.
    OrderedSet<Ref<CurrencySO>> locked;
    for (const Ref<HeroSO>& hero : roster.Heroes) {
        if (roster.IsHeroUnlocked(*hero)) unlocked.push_back(hero->FragmentPrice.Currency);
    }
    // This needs the finished list of unlocked currencies, hence a second pass. A currency shared
    // with an unlocked hero does not count as locked.
    for (const Ref<HeroSO>& hero : roster.Heroes) {
        if (!Contains(unlocked, hero->FragmentPrice.Currency)) locked.Add(hero->FragmentPrice.Currency);
    }

    // Rounding down makes the growth go in steps: with a scale of 1.07, level 11 still gives 1 and
    // level 12 gives 2.
    const double steps = std::floor(std::pow(_scale, static_cast<float>(CurveIndex(level))));
    const double each = std::floor(multiplier * (steps * _baseAmount));
    // At level 12 with the default values and a full share, each is 24 and kept is 21. Every
    // unlocked entry adds 21 to the first payment, while the locked currencies divide a single 3
    // among them.
    const double kept = locked.empty() ? each : std::floor(each * (1 - _percentageOfLockedHeroFragment));
    Distribute(kept * Count(unlocked), unlocked);
    Distribute(each - kept, locked.Values());
}

}  // namespace Korvane
