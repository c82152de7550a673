/*
 * Tracks what a run has taken, what may still drop and how much room the limits leave. Each taken
 * perk goes through Activate, those of a loaded save included: it records the instance, updates
 * the tallies and the pool, runs the behaviour and raises onPerkAdded. Behaviours need the run's
 * PerkData, so perks taken before it arrives are only recorded, and ApplyPerksTo runs them later.
 * OnWake must have filled the settings first, since activation and the drop checks look perks up
 * there.
 */
#include "game/perks/perk_system.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/data/fields.h"
#include "framework/tools/json_helper.h"
#include "framework/tools/singleton.h"
#include "framework/views/popup.h"
#include "game/collection/collection_manager.h"
#include "game/heroes/hero_so.h"
#include "game/heroes/hero_system.h"
#include "game/run/level_list_so.h"
#include "game/run/level_manager.h"

namespace Korvane {
namespace {

// One perk of a save. The family is not stored: LoadSave finds the perk by its GUID, and
// CreatePerkInstance adds the family it belongs to now.
struct SerializablePerk {
    void Members(JsonMembers& m) {
        m("ID", ID);
        m("Level", Level);
    }

    std::string ID;
    int Level = 0;
};

}  // namespace

void PerkSystem::Describe(Fields& f) {
    f("onPerkAdded", onPerkAdded);
    f("Limit", _Limit, Required, NonNegative);
    f("families", _families);
    f("perkToIgnore", _perkToIgnore);
    f("StarPrefab", StarPrefab, Template, Optional);
    f("Popup", Popup, Optional);
}

void PerkSystem::OnLoaded(Fields& f) {
    const std::vector<Ref<PerkSO>> all = AllPerks();
    for (const Ref<PerkSO>& perk : all) {
        // LoadSave takes the first perk that has the saved GUID, so a later one with the same GUID
        // could not be restored.
        const auto isTwin = [&](const Ref<PerkSO>& other) { return other != perk && other->GUID == perk->GUID; };
        if (std::any_of(all.begin(), all.end(), isTwin))
            f.Error("families", fmt::format("'{}' shares its GUID", perk->Name));
        // The collection book keys its entries by name.
        const auto isNamesake = [&](const Ref<PerkSO>& other) { return other != perk && other->Name == perk->Name; };
        if (std::any_of(all.begin(), all.end(), isNamesake))
            f.Error("families", fmt::format("two perks are named '{}'", perk->Name));
        for (const Ref<PerkSO>& unlocked : perk->ToUnlockOnSelected) {
            if (!Contains(all, unlocked)) f.Error("families", fmt::format("'{}' is in no family", unlocked->Name));
        }
    }
    RefuseStrays(f, all);
}

// Heroes and levels hand perks to the run from files of their own, and a perk can only be taken from a family. The
// scene is the one place where the families and those files are both in reach, and its fields are all set by now.
void PerkSystem::RefuseStrays(Fields& f, const std::vector<Ref<PerkSO>>& all) const {
    const auto refuse = [&](const Ref<PerkSO>& perk, std::string_view field, const Asset& holder) {
        if (perk && !Contains(all, perk))
            f.Error("families", fmt::format("'{}', in the {} of {}, is in no family", perk->AssetName(), field,
                                            holder.AssetName()));
    };
    const SceneObject& top = Owner().Top();
    for (const Ref<HeroSystem>& roster : top.GetAllInChildren<HeroSystem>(SceneObject::Search::All)) {
        for (const Ref<HeroSO>& hero : roster->Heroes) {
            if (!hero) continue;
            for (const Ref<PerkSO>& perk : hero->PerkPool) refuse(perk, "PerkPool", *hero);
            for (const HeroUpgrade_s& step : hero->Upgrades) {
                for (const PerkUpgrade& upgrade : step.PerkUpgrades) refuse(upgrade.Perk, "PerkUpgrades", *hero);
            }
        }
    }
    for (const Ref<LevelManager>& levels : top.GetAllInChildren<LevelManager>(SceneObject::Search::All)) {
        const Ref<LevelListSO> list = levels->Levels();
        if (!list) continue;
        for (const Ref<LevelData>& level : list->Levels.Elements()) {
            if (!level) continue;
            for (const LevelData::Wave& room : level->Rooms) {
                for (const Ref<PerkSO>& perk : room.PerkShopMode.ForcedPerks) refuse(perk, "ForcedPerks", *level);
            }
        }
    }
}

void PerkSystem::OnWake() {
    Singleton::Set(this);
    for (const Ref<PerkFamilySO>& family : _families) {
        // Indexing creates the family's entry even with nothing taken, so that the later At calls
        // find one.
        _perksByFamily[family].clear();
        for (const Ref<PerkSO>& perk : family->Perks) _perkSettings[perk] = {family};
    }
}

std::vector<Ref<PerkSO>> PerkSystem::AllPerks() const {
    std::vector<Ref<PerkSO>> all;
    for (const Ref<PerkFamilySO>& family : _families) all.insert(all.end(), family->Perks.begin(), family->Perks.end());
    return all;
}

void PerkSystem::Activate(PerkInstance perk) {
    Settings& settings = _perkSettings.At(perk.Data);
    const auto earlier = std::find_if(_activePerks.begin(), _activePerks.end(),
                                      [&](const PerkInstance& active) { return active.ID() == perk.ID(); });
    if (perk.Data->IsUnique && earlier != _activePerks.end()) {
        // The old level is undone through the entry that is about to be overwritten. Going from
        // level 1 to 2 clears level 1's behaviour here and runs level 2's below.
        if (_perkData) earlier->Clear(*_perkData);
        *earlier = perk;
    } else {
        _activePerks.push_back(perk);
    }

    // This has to come before the level is stored, because level 0 is what marks a perk as not yet
    // taken. Upgrades and further copies skip it, so they do not count towards the limits again.
    if (settings.Level == 0) OnFirstTake(perk);
    settings.Level = perk.Level;
    if (_perkData) perk.Run(*_perkData);
    // One copy has been used up. A unique perk stays in the pool, so that its next level can be
    // offered.
    if (!perk.Data->IsUnique) RemoveDropable(perk.Data);
    // Raised last, so that PerkSystemSaver finds the new perk in CreateJSON.
    onPerkAdded.Raise(perk);
}

void PerkSystem::OnFirstTake(const PerkInstance& perk) {
    if (const Ref<CollectionManager> book = Singleton::Get<CollectionManager>())
        book->Perks.SetCollectableStatus(perk.Data->Name, Collections::Status::Unlocked);
    for (const Ref<PerkSO>& unlocked : perk.Data->ToUnlockOnSelected) AddDropable(unlocked);
    for (const Ref<PerkSO>& locked : perk.Data->ToLockOnSelected) RemoveDropable(locked);
    // An ignored perk still unlocks its collection entry and changes the pool, but it takes no
    // place in its family or under the overall limit.
    if (Contains(_perkToIgnore, perk.Data)) return;
    _perksByFamily.At(perk.Family).push_back(perk.Data);
    ++_perkCount;
}

PerkInstance PerkSystem::CreatePerkInstance(Ref<PerkSO> perk) const {
    // Of 3 levels, an untaken perk gets level 1 and one at level 2 gets level 3. At level 3 the
    // sum is 4, which is clamped back to 3.
    return CreatePerkInstance(perk, _perkSettings.At(perk).Level + 1);
}

PerkInstance PerkSystem::CreatePerkInstance(Ref<PerkSO> perk, int level) const {
    return PerkInstance(perk, std::clamp(level, 1, perk->MaxLevel()), _perkSettings.At(perk).Family);
}

bool PerkSystem::IsMaxed(Ref<PerkSO> perk) const { return _perkSettings.At(perk).Level >= perk->MaxLevel(); }

void PerkSystem::AddDropable(Ref<PerkSO> perk) {
    // A unique perk is in the pool at most once by this route and is not added after it has been
    // taken. Any other perk gains one more copy with each call.
    if (perk->IsUnique && (_perkSettings.At(perk).Level > 0 || Contains(_dropablePerks, perk))) return;
    _dropablePerks.push_back(perk);
}

bool PerkSystem::IsPerkDropable(Ref<PerkSO> perk) const {
    if (IsMaxed(perk)) return false;
    const Settings& settings = _perkSettings.At(perk);
    // An upgrade takes no new place, so a perk already taken gets past full limits.
    if (settings.Level > 0 || Contains(_perkToIgnore, perk)) return true;
    // With a family Max of 2 and two of its perks taken, a third is refused even while the overall
    // limit has room.
    return Count(_perksByFamily.At(settings.Family)) < settings.Family->Max && _perkCount < _Limit;
}

std::vector<Ref<PerkSO>> PerkSystem::GetDropablePerks() const {
    std::vector<Ref<PerkSO>> dropables = _dropablePerks;
    std::erase_if(dropables, [this](const Ref<PerkSO>& perk) { return !IsPerkDropable(perk); });
    return dropables;
}

// The stored PerkData outlives a reset, so perks activated afterwards run on it until new data
// replaces it.
void PerkSystem::Reset() {
    _perkCount = 0;
    _dropablePerks.clear();
    for (auto& [family, taken] : _perksByFamily) taken.clear();
    for (const PerkInstance& perk : std::exchange(_activePerks, {})) {
        if (_perkData) perk.Clear(*_perkData);
        _perkSettings.At(perk.Data).Level = 0;
    }
}

void PerkSystem::ApplyPerksTo(const PerkData& data) {
    _perkData = data;
    for (const PerkInstance& perk : Perks()) {
        perk.Clear(*_perkData);
        perk.Run(*_perkData);
    }
}

std::string PerkSystem::CreateJSON() const {
    std::vector<SerializablePerk> saved;
    for (const PerkInstance& perk : _activePerks) saved.push_back({perk.ID(), perk.Level});
    return JsonHelper::ToJson(saved);
}

void PerkSystem::LoadSave(std::string_view save) {
    const std::vector<Ref<PerkSO>> all = AllPerks();
    for (const SerializablePerk& saved : JsonHelper::FromJson<SerializablePerk>(save)) {
        const auto perk =
            std::find_if(all.begin(), all.end(), [&](const Ref<PerkSO>& each) { return each->GUID == saved.ID; });
        // CreatePerkInstance would clamp a saved level 5 of a 3-level perk to 3 without a word.
        // Here such an entry is logged and skipped, and the rest still load.
        if (perk != all.end() && saved.Level >= 1 && saved.Level <= (*perk)->MaxLevel())
            Activate(CreatePerkInstance(*perk, saved.Level));
        else
            Log::Warning("the saved perk '{}' at level {} does not exist", saved.ID, saved.Level);
    }
}

void PerkSystem::LoadSave(const PerkData& data, std::string_view save) {
    // Set before loading, so that each restored perk runs as it is activated.
    _perkData = data;
    LoadSave(save);
}

void PerkSystem::OpenInfos(const PerkInstance& perk) { Popup->Open(perk); }

}  // namespace Korvane
