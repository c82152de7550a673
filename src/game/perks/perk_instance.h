#pragma once

#include "game/perks/perk_so.h"

namespace Korvane {

/// One perk at one level, taken or on offer. It is a small value: copy it freely.
class PerkInstance {
public:
    PerkInstance() = default;
    explicit PerkInstance(Ref<PerkSO> data, int level = 1, Ref<PerkFamilySO> family = nullptr)
        : Level(level), Data(data), Family(family) {}

    const std::string& ID() const { return Data->GUID; }
    const std::string& Name() const { return Data->Name; }
    const std::string& Description() const { return Current().Description; }
    bool IsMaxed() const { return Level >= Data->MaxLevel(); }
    int Price() const { return Current().Price; }
    const Sprite& Icon() const { return Current().Icon ? Current().Icon : Data->DefaultIcon; }
    Ref<RaritySO> Rarity() const { return Data->Rarity; }

    void Run(PerkData& data) const { Current().Behaviour->Apply(data); }
    void Clear(PerkData& data) const { Current().Behaviour->Clear(data); }

    /// Adds it to the run.
    void Activate() const;

    /// From 1 to the perk's `MaxLevel`.
    int Level = 1;
    Ref<PerkSO> Data;
    Ref<PerkFamilySO> Family;

private:
    const PerkSO::Level& Current() const { return (*Data)[Level - 1]; }
};

}  // namespace Korvane
