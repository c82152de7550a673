#pragma once

#include <memory>
#include <vector>

#include "game/economy/reward.h"
#include "game/shop/chest_so.h"

namespace Korvane {

class EquipmentSO;
class EquipmentTypeSO;

/// A piece of one design at one rarity: `EquipmentReward: {Equipment: equipment/oak_club, rarity: rarities/rare}`.
/// Under slot levelling it arrives at its slot's level.
class EquipmentReward final : public Reward {
public:
    EquipmentReward() = default;
    EquipmentReward(Ref<EquipmentSO> equipment, Ref<RaritySO> rarity, Sprite iconOverride = {})
        : Reward(iconOverride), Equipment(equipment), _rarity(rarity) {}

    void Describe(Fields& f) override;

    Ref<ItemSO> Item() const override;
    double Amount() const override { return 1; }
    void SetAmount(double) override {}
    Ref<RaritySO> Rarity() const override { return _rarity; }
    void Anim(SceneObject*) override {}
    void Claim() override;
    std::shared_ptr<Reward> Clone() const override;

    Ref<EquipmentSO> Equipment;

private:
    Ref<RaritySO> _rarity;
};

/// One of `Equipments`, drawn when it is claimed. Its card shows the icon and name of `Type`.
class RandomEquipmentReward final : public Reward {
public:
    RandomEquipmentReward() = default;
    RandomEquipmentReward(std::vector<Ref<EquipmentSO>> equipments, Ref<EquipmentTypeSO> type, Ref<RaritySO> rarity,
                          Sprite iconOverride = {});

    void Describe(Fields& f) override;
    void OnLoaded(Fields& f) override;

    Ref<ItemSO> Item() const override { return nullptr; }
    double Amount() const override { return 1; }
    void SetAmount(double) override {}
    Ref<RaritySO> Rarity() const override { return _rarity; }
    void Anim(SceneObject*) override {}
    void AddReward(RewardManager& manager) override;
    void Claim() override {}
    std::shared_ptr<Reward> Clone() const override;

    std::vector<Ref<EquipmentSO>> Equipments;
    Ref<EquipmentTypeSO> Type;

private:
    Ref<RaritySO> _rarity;
};

/// An `amount` of fragments, spread at random over the fragments of every slot type.
class FragmentReward final : public Reward {
public:
    FragmentReward() = default;
    FragmentReward(Sprite icon, int amount) : Reward(icon), _amount(amount) {}

    void Describe(Fields& f) override;

    /// The currency that stands for fragments of any type.
    Ref<ItemSO> Item() const override;
    double Amount() const override { return _amount; }
    void SetAmount(double amount) override { _amount = static_cast<int>(amount); }
    Ref<RaritySO> Rarity() const override;
    void Anim(SceneObject*) override {}
    void AddReward(RewardManager& manager) override;
    void Claim() override {}
    std::shared_ptr<Reward> Clone() const override;

private:
    int _amount = 0;
};

/// A chest entry that drops one of `Equipments` at `Rarity`, picked evenly.
class EquipmentDropEntry final : public IDropEntry {
public:
    void Describe(Fields& f) override;
    std::shared_ptr<Reward> GetReward() const override;

    Ref<RaritySO> Rarity;
    std::vector<Ref<EquipmentSO>> Equipments;
};

}  // namespace Korvane
