/*
 * Finds which pieces can be merged and carries the merges out. Each piece with a merge rule has a
 * family, the inventory pieces that its rule accepts as inputs, and is listed in
 * `MergableEquipment` once that family is large enough. `TryAddMergables` and `RemoveMergables`
 * keep families and list in step as pieces come, go or change. `DoMerge` takes the target out of
 * both, uses up the inputs, raises the target's rarity and puts it back; `MergeAll` does this down
 * the list.
 */
#include "engine/data/fields.h"
#include "framework/rarity/rarity_so.h"
#include "framework/tools/singleton.h"
#include "game/analytics/plexaro_events.h"
#include "game/equipment/equipment_profile.h"
#include "game/equipment/merge_so.h"

namespace Korvane {

void MergeData::Describe(Fields& f) {
    f("Amount", Amount, Positive);
    f("Rarity", Rarity);
    f("Requirement", Requirement);
    f("Output", Output);
}

bool MergeData::Accepts(const Equipment& target, const Equipment& candidate) const {
    // The target is not one of its own inputs, so an `Amount` of 2 takes three pieces: the target
    // and two others. The rarity asked for is the rule's, which may differ from the target's.
    if (&target == &candidate || candidate.Rarity != Rarity) return false;
    switch (Requirement) {
    case MergeRequirement::SameName: return candidate.EquipmentSettings.Id == target.EquipmentSettings.Id;
    // Types are shared assets, so the same address means the same type.
    case MergeRequirement::SameType: return &candidate.Type() == &target.Type();
    }
    return false;
}

void MergeSO::Describe(Fields& f) { f("MergeInfos", MergeInfos, NotEmpty); }

void MergeSO::OnLoaded(Fields& f) {
    for (const auto& [rarity, rule] : MergeInfos) {
        // Such a merge would use up its inputs and leave the target where it was.
        if (rule.Output == rarity) f.Error("MergeInfos", "a merge must change the rarity of " + rarity->Name);
    }
}

bool EquipmentProfile::HasMergeData(const Equipment& equipment) const {
    return MergeSettings && MergeSettings->MergeInfos.Contains(equipment.Rarity);
}

// The rarity must have a rule: ask `HasMergeData` first.
const MergeData& EquipmentProfile::GetMergeData(const Equipment& equipment) const {
    return MergeSettings->MergeInfos.At(equipment.Rarity);
}

bool EquipmentProfile::IsMergable(const Equipment& target, const Equipment& candidate, const MergeData& rule) const {
    return rule.Accepts(target, candidate);
}

// Gives a shared empty set for an unknown piece, so that a lookup adds no entry to the map.
const OrderedSet<EquipmentPtr>& EquipmentProfile::FamilyOf(const Equipment& equipment) const {
    static const OrderedSet<EquipmentPtr> none;
    const auto found = _mergesFamilies.find(&equipment);
    return found == _mergesFamilies.end() ? none : found->second;
}

// Works both ways: the piece is offered to the families of the others, then its own family is
// gathered.
void EquipmentProfile::TryAddMergables(const EquipmentPtr& equipment, bool worn) {
    if (!HasMergeData(*equipment)) {
        _mergesFamilies[equipment.get()].Clear();
        return;
    }
    // A worn piece is never consumed.
    if (!worn) JoinFamilies(equipment);
    OrderedSet<EquipmentPtr>& family = _mergesFamilies[equipment.get()];
    // Rebuilt from nothing, since a merge changes the piece's rarity and with it the rule that
    // applies.
    family.Clear();
    const MergeData& rule = GetMergeData(*equipment);
    for (const EquipmentPtr& candidate : Inventory) {
        if (IsMergable(*equipment, *candidate, rule)) family.Add(candidate);
    }
    CheckAndAddMergable(equipment, worn);
}

void EquipmentProfile::JoinFamilies(const EquipmentPtr& equipment) {
    const auto join = [&](const EquipmentPtr& owner, bool worn) {
        if (!HasMergeData(*owner) || !IsMergable(*owner, *equipment, GetMergeData(*owner))) return;
        _mergesFamilies[owner.get()].Add(equipment);
        CheckAndAddMergable(owner, worn);
    };
    for (const EquipmentPtr& owner : Inventory) join(owner, false);
    for (const EquipmentPtr& owner : Worn()) join(owner, true);
}

void EquipmentProfile::CheckAndAddMergable(const EquipmentPtr& equipment, bool worn) {
    // With an `Amount` of 2, a family of one is not listed and a family of two is. This runs for
    // each piece that joins, so one already listed is skipped.
    if (Count(FamilyOf(*equipment)) < GetMergeData(*equipment).Amount || Contains(MergableEquipment, equipment)) return;
    if (worn)
        MergableEquipment.insert(MergableEquipment.begin(), equipment);
    else
        MergableEquipment.push_back(equipment);
}

// The piece loses its own family and its place in the list before it leaves the families of
// others.
void EquipmentProfile::RemoveMergables(const EquipmentPtr& equipment) {
    _mergesFamilies.erase(equipment.get());
    RemoveFirst(MergableEquipment, equipment);
    LeaveFamilies(equipment);
}

void EquipmentProfile::LeaveFamilies(const EquipmentPtr& equipment) {
    for (auto& [owner, family] : _mergesFamilies) family.Remove(equipment);
    // Unlists owners that the loss left short: with an `Amount` of 2, a family that falls from two
    // to one.
    std::erase_if(MergableEquipment, [this](const EquipmentPtr& listed) {
        return Count(FamilyOf(*listed)) < GetMergeData(*listed).Amount;
    });
}

void EquipmentProfile::DoMerge(const EquipmentPtr& target, const std::vector<EquipmentPtr>& inputs,
                               Ref<RaritySO> rarity) {
    // Must come before `SetRarity`: the families and the list were built for the old rarity.
    RemoveMergables(target);
    for (const EquipmentPtr& input : inputs) Remove(input);
    EquipmentSlot* slot = SlotOf(*target);
    const bool worn = slot != nullptr;
    // Deactivated until the new rarity, level and stats are in place, so they do not change while
    // the piece is active.
    if (worn) Deactivate(*target);
    target->SetRarity(rarity);
    const EquipmentSlot* typeSlot = Slot(target->Type());
    // With a slot at level 30 and a new cap of 20 the piece gets level 20; with the slot at 12 it
    // gets 12. The other branch keeps the level and calls `SetLevel` only to recompute the stats,
    // which `SetRarity` leaves alone.
    if (SlotLeveling && typeSlot)
        target->SetLevel(std::min(typeSlot->Level, target->LevelCap));
    else
        target->SetLevel(target->Level);
    if (worn) {
        if (SlotLeveling) slot->LevelCap = target->LevelCap;
        Activate(*target);
    }
    TryAddMergables(target, worn);
    onInventoryChanged.Raise(target, Status::Upgrade);
    if (const auto events = Singleton::Get<PlexaroEvents>()) events->OnEquipmentMerge();
}

std::vector<EquipmentPtr> EquipmentProfile::MergeAll() {
    // A copy, since each merge changes the list. A piece that can merge again at its new rarity
    // waits for the next call.
    const std::vector<EquipmentPtr> order = MergableEquipment;
    std::vector<EquipmentPtr> merged;
    for (const EquipmentPtr& target : order) {
        // An earlier merge may have used up this piece or too many of its inputs.
        if (!Contains(MergableEquipment, target)) continue;
        const MergeData& rule = GetMergeData(*target);
        // Copied out of the family, which `DoMerge` erases before it removes the inputs.
        std::vector<EquipmentPtr> inputs;
        for (const EquipmentPtr& member : FamilyOf(*target)) {
            if (Count(inputs) == rule.Amount) break;
            inputs.push_back(member);
        }
        if (Count(inputs) < rule.Amount) continue;
        DoMerge(target, inputs, rule.Output);
        merged.push_back(target);
    }
    return merged;
}

}  // namespace Korvane
