#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/localization/localization.h"
#include "engine/render/sprite.h"
#include "game/perks/perk_behaviour.h"

namespace Korvane {

class RaritySO;

/// The definition of a perk: a bonus that lasts for a run and has one or more levels.
class PerkSO final : public Asset {
public:
    struct Level {
        void Describe(Fields& f);

        /// Replaces the perk's `DefaultIcon`.
        Sprite Icon;
        int Price = 0;
        std::unique_ptr<IPerkBehaviour> Behaviour;
        /// A designer's note; players read `GetDescription`.
        std::string Description;
    };

    void Describe(Fields& f) override;
    void OnLoaded(Fields& f) override;

    int MaxLevel() const { return static_cast<int>(Levels.size()); }
    /// Counts from 0, unlike a perk's level.
    const Level& operator[](int index) const { return Levels.at(index); }

    std::string GetDescription(int level) const { return Translate(DescriptionKey(level)); }

    /// A saved run names the perk by this.
    std::string GUID;
    /// The collection names the perk by this.
    std::string Name;
    TextKey LocalizationKey;
    /// The text of level 1 has this key followed by "0", and so on.
    std::string DescriptionLocalizationKey;
    Ref<RaritySO> Rarity;
    Sprite DefaultIcon;
    /// A unique perk is upgraded in place; any other adds an instance each time it is taken.
    bool IsUnique = true;
    std::vector<Level> Levels;
    /// What joins and leaves the drop pool when this perk is first taken.
    std::vector<Ref<PerkSO>> ToUnlockOnSelected;
    std::vector<Ref<PerkSO>> ToLockOnSelected;

private:
    std::string DescriptionKey(int level) const;
};

/// A group of perks, of which one run may take `Max`.
class PerkFamilySO final : public Asset {
public:
    void Describe(Fields& f) override;

    std::string Name;
    int Max = 0;
    std::vector<Ref<PerkSO>> Perks;
};

}  // namespace Korvane
