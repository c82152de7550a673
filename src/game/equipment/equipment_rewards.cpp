/*
 * Turns equipment and fragment rewards into things the player owns. RandomEquipmentReward and
 * FragmentReward do their work in AddReward, where they hand concrete rewards to the manager, and
 * their own Claim is empty. An EquipmentReward waits for Claim, which builds the piece and adds it
 * to the profile. EquipmentDropEntry skips the random reward and draws a finished EquipmentReward
 * itself.
 */
#include "game/equipment/equipment_rewards.h"

#include "engine/core/random.h"
#include "engine/data/fields.h"
#include "framework/rarity/rarity_so.h"
#include "framework/tools/singleton.h"
#include "game/economy/currency_reward.h"
#include "game/economy/currency_so.h"
#include "game/economy/reward_manager.h"
#include "game/equipment/equipment.h"
#include "game/equipment/equipment_manager.h"
#include "game/equipment/equipment_profile.h"

namespace Korvane {

void EquipmentReward::Describe(Fields& f) {
    Reward::Describe(f);
    f("Equipment", Equipment);
    f("rarity", _rarity);
}

Ref<ItemSO> EquipmentReward::Item() const { return Equipment; }

void EquipmentReward::Claim() {
    // Builds a new piece on each claim, at level 1; under slot levelling, Add then replaces that
    // level. The class name is qualified because the member Equipment hides it here.
    EquipmentManager::Profile()->Add(std::make_shared<Korvane::Equipment>(*Equipment, 1, _rarity));
}

std::shared_ptr<Reward> EquipmentReward::Clone() const {
    return std::make_shared<EquipmentReward>(Equipment, _rarity, _iconOverride);
}

// The base is initialised before the members, so the icon comes from the parameter `type`, which
// must not be null unless an icon is given.
RandomEquipmentReward::RandomEquipmentReward(std::vector<Ref<EquipmentSO>> equipments, Ref<EquipmentTypeSO> type,
                                             Ref<RaritySO> rarity, Sprite iconOverride)
    : Reward(iconOverride ? iconOverride : type->Icon),
      Equipments(std::move(equipments)),
      Type(type),
      _rarity(rarity) {}

void RandomEquipmentReward::Describe(Fields& f) {
    Reward::Describe(f);
    f("Equipments", Equipments, NotEmpty);
    f("Type", Type);
    f("rarity", _rarity);
}

// The constructor makes the same choice for rewards built in code.
void RandomEquipmentReward::OnLoaded(Fields&) {
    // It has no item until it is drawn, so its card shows its type.
    if (!_iconOverride) _iconOverride = Type->Icon;
}

void RandomEquipmentReward::AddReward(RewardManager& manager) {
    // The pool must not be empty, and Range has to leave out its upper bound: with three designs
    // the valid indices are 0 to 2. Data is held to NotEmpty, but the constructor does not check.
    const Ref<EquipmentSO> drawn = Equipments[Random::Range(0, Count(Equipments))];
    manager.Rewards.push_back(std::make_shared<EquipmentReward>(drawn, _rarity));
}

// Copies the pool and not a result, so a clone makes its own draw.
std::shared_ptr<Reward> RandomEquipmentReward::Clone() const {
    return std::make_shared<RandomEquipmentReward>(Equipments, Type, _rarity, _iconOverride);
}

void FragmentReward::Describe(Fields& f) {
    Reward::Describe(f);
    f("amount", _amount, NonNegative);
}

Ref<ItemSO> FragmentReward::Item() const { return Singleton::Get<EquipmentManager>()->AnyFragment; }

Ref<RaritySO> FragmentReward::Rarity() const { return Singleton::Get<EquipmentManager>()->AnyFragment->rarity; }

void FragmentReward::AddReward(RewardManager& manager) {
    const OrderedSet<Ref<CurrencySO>>& fragments = Singleton::Get<EquipmentManager>()->Framgents;
    // Each share adds itself to the manager, so the player receives currencies of single types and
    // not AnyFragment.
    for (const auto& share : DistributeAmount(_amount, fragments.Values())) share->AddReward(manager);
}

std::shared_ptr<Reward> FragmentReward::Clone() const {
    return std::make_shared<FragmentReward>(_iconOverride, _amount);
}

void EquipmentDropEntry::Describe(Fields& f) {
    f("Rarity", Rarity);
    f("Equipments", Equipments, NotEmpty);
}

// Draws anew on each call, so two calls on one entry can give different designs.
std::shared_ptr<Reward> EquipmentDropEntry::GetReward() const {
    return std::make_shared<EquipmentReward>(Equipments[Random::Range(0, Count(Equipments))], Rarity);
}

}  // namespace Korvane
