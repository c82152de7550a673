#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/collections.h"
#include "engine/scene/component.h"
#include "game/perks/perk_instance.h"

namespace Korvane {

template <class T>
class PopupOf;

/// The perks of the run: those taken, those that may still drop, and the limits on both.
///
/// A perk must belong to one of its `families` to be taken or offered.
class PerkSystem final : public Component {
public:
    void Describe(Fields& f) override;
    void OnLoaded(Fields& f) override;

    /// The active perks, in the order in which they were first taken.
    std::vector<PerkInstance> Perks() const { return _activePerks; }
    /// Those that no limit holds back or counts.
    const std::vector<Ref<PerkSO>>& IgnorablePerks() const { return _perkToIgnore; }
    std::vector<Ref<PerkSO>> AllPerks() const;

    void Activate(PerkInstance perk);
    void Activate(Ref<PerkSO> perk) { Activate(CreatePerkInstance(perk)); }

    /// At the level after the one taken, or at the last.
    PerkInstance CreatePerkInstance(Ref<PerkSO> perk) const;
    PerkInstance CreatePerkInstance(Ref<PerkSO> perk, int level) const;

    /// Whether the run has taken the perk's last level.
    bool IsMaxed(Ref<PerkSO> perk) const;

    void SetDropables(std::vector<Ref<PerkSO>> perks) { _dropablePerks = std::move(perks); }
    void AddDropable(Ref<PerkSO> perk);
    void RemoveDropable(Ref<PerkSO> perk) { RemoveFirst(_dropablePerks, perk); }
    bool IsPerkDropable(Ref<PerkSO> perk) const;
    std::vector<Ref<PerkSO>> GetDropablePerks() const;

    /// Clears every perk and empties the pool.
    void Reset();

    /// Clears every perk and runs it again on `data`, which is kept for the perks to come.
    void ApplyPerksTo(const PerkData& data);

    std::string CreateJSON() const;
    void LoadSave(std::string_view save);
    void LoadSave(const PerkData& data, std::string_view save);

    void OpenInfos(const PerkInstance& perk);
    void OpenInfos(Ref<PerkSO> perk) { OpenInfos(CreatePerkInstance(perk)); }

    Event<const PerkInstance&> onPerkAdded;

    /// The template of one level star on a perk's card.
    Ref<SceneObject> StarPrefab;
    Ref<PopupOf<PerkInstance>> Popup;

private:
    struct Settings {
        Ref<PerkFamilySO> Family;
        /// 0 until it is taken.
        int Level = 0;
    };

    void OnWake() override;
    void RefuseStrays(Fields& f, const std::vector<Ref<PerkSO>>& all) const;
    void OnFirstTake(const PerkInstance& perk);

    int _Limit = 0;
    std::vector<Ref<PerkFamilySO>> _families;
    std::vector<Ref<PerkSO>> _perkToIgnore;

    OrderedMap<Ref<PerkFamilySO>, std::vector<Ref<PerkSO>>> _perksByFamily;
    OrderedMap<Ref<PerkSO>, Settings> _perkSettings;
    std::vector<PerkInstance> _activePerks;
    std::vector<Ref<PerkSO>> _dropablePerks;
    int _perkCount = 0;
    std::optional<PerkData> _perkData;
};

}  // namespace Korvane
