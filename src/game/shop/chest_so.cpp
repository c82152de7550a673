/*
 * Rolls a chest's drop table into a list of rewards. `Open` chooses between a weighted roll, which
 * yields at most one entry, and a simple roll, which tests each entry on its own.
 */
#include "game/shop/chest_so.h"

#include "engine/core/random.h"
#include "engine/data/fields.h"
#include "game/shop/chest_visual.h"

namespace Korvane {

void RewardDrop::Describe(Fields& f) {
    f("Reward", Reward);
    f("AmountRange", AmountRange);
    if (Count(AmountRange) != 2 || AmountRange[0] < 0 || AmountRange[0] > AmountRange[1]) {
        f.Error("AmountRange", "must be [least, most], with 0 <= least <= most");
    }
}

std::shared_ptr<Reward> RewardDrop::GetReward() const {
    // Cloning keeps the amount set below out of the shared definition. A range of [2, 5] gives 2,
    // 3 or 4.
    std::shared_ptr<Korvane::Reward> reward = Reward->Clone();
    reward->SetAmount(Random::Range(AmountRange[0], AmountRange[1]));
    return reward;
}

void ChestSO::Entry::Describe(Fields& f) {
    f("Drop", Drop);
    f("IsGuaranteed", IsGuaranteed);
    f("Weight", Weight, NonNegative);
    f("Percentage", Percentage, Between(0, 1));
}

void ChestSO::Describe(Fields& f) {
    ItemSO::Describe(f);
    f("ChestVisualPrefab", ChestVisualPrefab, Template);
    f("DropCalculation", DropCalculation);
    f("Entries", Entries);
    // Starting from zero keeps a second `Describe` from doubling the sum that `RollWeighted` draws
    // against.
    TotalWeight = 0;
    for (const Entry& entry : Entries) TotalWeight += entry.Weight;
}

std::shared_ptr<Item> ChestSO::Create() { return std::make_shared<Chest>(*this); }

RewardList ChestSO::Open() const {
    return DropCalculation == DropCalculationType::Weighted ? RollWeighted() : RollSimple();
}

int ChestSO::FewestRewards() const {
    if (DropCalculation == DropCalculationType::Weighted) return TotalWeight > 0 ? 1 : 0;
    return static_cast<int>(
        std::count_if(Entries.begin(), Entries.end(), [](const Entry& entry) { return entry.Percentage >= 1; }));
}

RewardList ChestSO::RollWeighted() const {
    float draw = Random::Range(0.0f, TotalWeight);
    // With weights 1, 3 and 6 the total is 10: a draw of 3.5 passes the first entry, drops to 2.5
    // and lands on the second.
    for (const Entry& entry : Entries) {
        if (draw <= entry.Weight) return {entry.Drop->GetReward()};
        draw -= entry.Weight;
    }
    return {};
}

RewardList ChestSO::RollSimple() const {
    RewardList rewards;
    for (const Entry& entry : Entries) {
        if (entry.Percentage > Random::Value()) rewards.push_back(entry.Drop->GetReward());
    }
    return rewards;
}

}  // namespace Korvane
