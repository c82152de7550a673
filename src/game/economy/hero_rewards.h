#pragma once

#include "game/economy/reward.h"

namespace Korvane {

class HeroSO;

/// Unlocks a hero at a level, which is its amount. It has a popup of its own, so the reward popup leaves it out.
class HeroReward final : public Reward {
public:
    HeroReward() = default;
    HeroReward(Ref<HeroSO> hero, int level, Sprite iconOverride = {})
        : Reward(iconOverride), Hero(hero), Level(level) {}

    void Describe(Fields& f) override;

    Ref<ItemSO> Item() const override;
    double Amount() const override { return Level; }
    void SetAmount(double amount) override { Level = static_cast<int>(amount); }
    Ref<RaritySO> Rarity() const override;
    bool Displayable() const override { return false; }
    void Anim(SceneObject* parent) override;
    void Claim() override;
    std::shared_ptr<Reward> Clone() const override;

    Ref<HeroSO> Hero;
    int Level = 1;
};

/// Stands for an `amount` of fragments, spread at random over the heroes that are unlocked.
class RandomHeroFragmentReward final : public Reward {
public:
    RandomHeroFragmentReward() = default;
    RandomHeroFragmentReward(Sprite icon, double amount, Ref<RaritySO> rarity)
        : Reward(icon), _amount(amount), _rarity(rarity) {}

    void Describe(Fields& f) override;

    Ref<ItemSO> Item() const override;
    double Amount() const override { return _amount; }
    void SetAmount(double amount) override { _amount = amount; }
    Ref<RaritySO> Rarity() const override { return _rarity; }
    void Anim(SceneObject*) override {}
    void AddReward(RewardManager& manager) override;
    void Claim() override {}
    std::shared_ptr<Reward> Clone() const override;

private:
    double _amount = 0;
    Ref<RaritySO> _rarity;
};

}  // namespace Korvane
