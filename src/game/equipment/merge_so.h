#pragma once

#include <string>

#include "engine/core/collections.h"
#include "engine/core/enum_names.h"
#include "engine/data/described.h"
#include "framework/korvane.h"

namespace Korvane {

class Equipment;
class RaritySO;

/// Which pieces a merge accepts as inputs: pieces of the target's design, or of its type.
enum class MergeRequirement { SameName, SameType };
ENUM_NAMES(MergeRequirement, SameName, SameType);

/// The rule of one target rarity: it consumes `Amount` pieces of `Rarity` that meet `Requirement`, and becomes
/// `Output`.
struct MergeData {
    void Describe(Fields& f);

    /// Whether `candidate` can be consumed by `target` under this rule.
    bool Accepts(const Equipment& target, const Equipment& candidate) const;

    int Amount = 1;
    Ref<RaritySO> Rarity;
    MergeRequirement Requirement = MergeRequirement::SameName;
    Ref<RaritySO> Output;
};

/// The merge rules, by the rarity of the target: `MergeSO: {MergeInfos: {rarities/common: {...}}}`. A rarity without
/// a rule is never a target.
class MergeSO final : public Asset {
public:
    void Describe(Fields& f) override;
    void OnLoaded(Fields& f) override;

    OrderedMap<Ref<RaritySO>, MergeData> MergeInfos;
};

/// What a manual merge changed, for its popup.
struct MergeResult {
    std::shared_ptr<Korvane::Equipment> Equipment;
    std::string Infos;
};

}  // namespace Korvane
