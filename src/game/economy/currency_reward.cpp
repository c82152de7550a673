#include "game/economy/currency_reward.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "game/economy/currency_so.h"

namespace Korvane {

namespace {

constexpr double MaxParticles = 20;
constexpr float SpawnSeconds = 0.2f;

/// In [0, 1).
double RandomFraction() {
    constexpr int Steps = 1 << 30;
    return static_cast<double>(Random::Range(0, Steps)) / Steps;
}

}  // namespace

void CurrencyReward::Describe(Fields& f) {
    Reward::Describe(f);
    f("Currency", Currency);
    f("Value", Value, NonNegative);
}

Ref<ItemSO> CurrencyReward::Item() const { return Currency; }

Ref<RaritySO> CurrencyReward::Rarity() const { return Currency->rarity; }

void CurrencyReward::Anim(SceneObject* parent) {
    const int particles = static_cast<int>(std::clamp(Value, 1.0, MaxParticles));
    const Vec2 position = parent ? parent->Position() : Vec2{};
    Currency->AddAnim(_prevAmount, position, particles, SpawnSeconds / static_cast<float>(particles));
}

void CurrencyReward::Claim() {
    _prevAmount = Currency->Amount();
    Currency->Add(Value);
}

std::shared_ptr<Reward> CurrencyReward::Clone() const {
    return std::make_shared<CurrencyReward>(Currency, Value, _iconOverride);
}

RewardList DistributeAmount(double amount, const std::vector<Ref<CurrencySO>>& currencies) {
    if (amount <= 0 || currencies.empty()) return {};

    const double evenShare = amount / Count(currencies);
    std::vector<double> shares(currencies.size());
    double remainder = amount;
    // A share drawn above an even one takes from those after it, never beyond the amount: a card that shows the
    // amount shows what is granted.
    for (double& share : shares) {
        share = std::clamp(std::floor(evenShare + evenShare * (0.4 * RandomFraction() - 0.2)), 0.0, remainder);
        remainder -= share;
    }
    // Handed out one unit at a time, a huge amount would take for ever: past a hundred each, the rest goes round
    // evenly, and what is left beyond the whole numbers that a double holds exactly goes in one piece.
    constexpr double UnitsDrawnEach = 100;
    constexpr double LargestExactWhole = 9'007'199'254'740'992;
    if (const double even = std::floor(remainder / Count(shares)) - UnitsDrawnEach; even > 0) {
        for (double& share : shares) share += even;
        remainder -= even * Count(shares);
    }
    while (remainder > 0) {
        const double piece = remainder < LargestExactWhole ? std::min(1.0, remainder) : remainder;
        shares[Random::Range(0, Count(shares))] += piece;
        remainder -= piece;
    }

    RewardList rewards;
    for (int i = 0; i < Count(shares); ++i) {
        if (shares[i] > 0) rewards.push_back(std::make_shared<CurrencyReward>(currencies[i], shares[i]));
    }
    return rewards;
}

}  // namespace Korvane
