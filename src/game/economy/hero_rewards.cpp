/*
 * Turns two kinds of hero reward into their effects. One unlocks a hero through the HeroSystem and
 * opens that hero's popup; the other breaks up into currency rewards when it is added to the
 * RewardManager. The second therefore does its work in AddReward and has nothing left to grant in
 * Claim.
 */
#include "game/economy/hero_rewards.h"

#include "engine/data/fields.h"
#include "framework/rarity/rarity_so.h"
#include "framework/tools/singleton.h"
#include "game/economy/currency_reward.h"
#include "game/economy/currency_so.h"
#include "game/economy/reward_manager.h"
#include "game/economy/views/hero_reward_popup.h"
#include "game/heroes/hero_so.h"
#include "game/heroes/hero_system.h"
#include "game/run/view_manager.h"

namespace Korvane {

void HeroReward::Describe(Fields& f) {
    Reward::Describe(f);
    f("Hero", Hero);
    f("Level", Level, Positive);
}

Ref<ItemSO> HeroReward::Item() const { return Hero; }

Ref<RaritySO> HeroReward::Rarity() const { return Hero->rarity; }

void HeroReward::Anim(SceneObject*) { Singleton::Get<ViewManager>()->HeroPopup->Open(Hero); }

void HeroReward::Claim() { Singleton::Get<HeroSystem>()->UnlockHero(Hero, Level); }

std::shared_ptr<Reward> HeroReward::Clone() const { return std::make_shared<HeroReward>(Hero, Level, _iconOverride); }

void RandomHeroFragmentReward::Describe(Fields& f) {
    Reward::Describe(f);
    f("amount", _amount, NonNegative);
    f("rarity", _rarity, Optional);
}

// Which currencies are paid is settled only in AddReward, so until then one common item represents
// them all.
Ref<ItemSO> RandomHeroFragmentReward::Item() const { return Singleton::Get<HeroSystem>()->HeroFragments; }

void RandomHeroFragmentReward::AddReward(RewardManager& manager) {
    const Ref<HeroSystem> roster = Singleton::Get<HeroSystem>();
    std::vector<Ref<CurrencySO>> fragments;
    for (const Ref<HeroSO>& hero : roster->Heroes) {
        // A hero's fragments are the currency of its fragment price; heroes that are still locked
        // get no share.
        if (roster->IsHeroUnlocked(*hero)) fragments.push_back(hero->FragmentPrice.Currency);
    }
    // With no hero unlocked the list is empty, DistributeAmount returns no shares, and nothing is
    // added.
    for (const auto& share : DistributeAmount(_amount, fragments)) share->AddReward(manager);
}

std::shared_ptr<Reward> RandomHeroFragmentReward::Clone() const {
    // This constructor takes the icon first, whereas the one of HeroReward takes it last.
    return std::make_shared<RandomHeroFragmentReward>(_iconOverride, _amount, _rarity);
}

}  // namespace Korvane
