#pragma once

#include <memory>
#include <vector>

#include "game/economy/item_so.h"
#include "game/economy/reward.h"

namespace Korvane {

class ChestVisual;

/// Where one entry of a chest gets its reward from.
class IDropEntry : public Record {
public:
    /// A new one at each call.
    virtual std::shared_ptr<Reward> GetReward() const = 0;
};

/// A copy of `Reward` with an amount drawn from `AmountRange`, whose upper end is excluded.
class RewardDrop final : public IDropEntry {
public:
    void Describe(Fields& f) override;
    std::shared_ptr<Korvane::Reward> GetReward() const override;

    std::shared_ptr<Korvane::Reward> Reward;
    std::vector<int> AmountRange;
};

enum class DropCalculationType {
    /// Each entry drops on its own `Percentage`.
    Simple,
    /// One entry drops, picked by `Weight`.
    Weighted,
};
ENUM_NAMES(DropCalculationType, Simple, Weighted);

/// The definition of a chest: its look while it opens, and its drop table.
class ChestSO final : public ItemSO {
public:
    struct Entry {
        void Describe(Fields& f);

        std::shared_ptr<IDropEntry> Drop;
        /// A note for designers: the roll does not read it.
        bool IsGuaranteed = false;
        float Weight = 0;
        /// From 0 to 1.
        float Percentage = 0;
    };

    void Describe(Fields& f) override;

    std::shared_ptr<Item> Create() override;
    std::shared_ptr<Item> Deserialize(const Serializer&) override { return Create(); }

    /// Rolls the table once. It grants nothing, and may give nothing.
    RewardList Open() const;

    /// How many rewards an opening gives at the least, leaving aside the slimmest of chances.
    int FewestRewards() const;

    Ref<ChestVisual> ChestVisualPrefab;
    DropCalculationType DropCalculation = DropCalculationType::Weighted;
    float TotalWeight = 0;
    std::vector<Entry> Entries;

private:
    RewardList RollWeighted() const;
    RewardList RollSimple() const;
};

/// One unopened chest.
class Chest final : public Item {
public:
    explicit Chest(ChestSO& settings) : _settings(settings) {}

    ChestSO& ChestSettings() const { return _settings; }
    ItemSO& Settings() const override { return _settings; }
    RewardList Open() const { return _settings.Open(); }

private:
    ChestSO& _settings;
};

}  // namespace Korvane
