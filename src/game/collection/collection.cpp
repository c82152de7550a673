/*
 * Keeps a map from entry name to status together with a running count, and stores both in the
 * preferences under keys that end in the save name. Initialize fills the map with locked entries
 * and then lays the save over it, so it has to run before a status is read or changed. Changes in
 * play go through SetCollectableStatus, which updates the map, tells the listeners and then saves.
 */
#include "game/collection/collection.h"

#include "engine/core/log.h"
#include "engine/data/fields.h"
#include "engine/prefs/prefs.h"
#include "framework/tools/json_helper.h"
#include "framework/tools/singleton.h"
#include "game/economy/reward.h"
#include "game/run/level_manager.h"

namespace Korvane {

using Collections::Status;

void Collection::Describe(Fields& f) {
    f("saveName", _saveName, NotEmpty);
    f("Reward", Reward, Required);
}

void Collection::Initialize(const std::vector<std::string>& names, int minimumLevel) {
    _minimumLevel = minimumLevel;
    _status.Clear();
    for (const std::string& name : names) _status[name] = Status::Locked;
    Load();
}

void Collection::Load() {
    Count = Prefs::GetInt(CountKey());
    const std::string saved = Prefs::GetString(StatusKey());
    if (saved.empty()) return;
    for (const CollectionStatus_s& entry : JsonHelper::FromJson<CollectionStatus_s>(saved)) {
        // A number outside the enum has no name. Skipping it leaves the entry as it was, which is
        // Locked right after Initialize.
        if (NameOf(entry.Status).empty()) {
            Log::Warning("the collection '{}' has '{}' at the unknown status {}", _saveName, entry.Name,
                         static_cast<int>(entry.Status));
            continue;
        }
        _status[entry.Name] = entry.Status;
    }
}

void Collection::Save() const {
    std::vector<CollectionStatus_s> entries;
    for (const auto& [name, status] : _status) entries.push_back({name, status});
    Prefs::SetString(StatusKey(), JsonHelper::ToJson(entries));
    Prefs::SetInt(CountKey(), Count);
}

Status Collection::operator[](std::string_view name) const {
    for (const auto& [entry, status] : _status) {
        if (entry == name) return status;
    }
    return Status::Locked;
}

void Collection::SetCollectableStatus(const std::string& name, Status status) {
    Status* current = _status.Find(name);
    // Setting the same status twice ends here, so a repeated unlock neither adds to Count nor
    // saves.
    if (!current || *current == status) return;
    if (Singleton::Get<LevelManager>()->LevelUnlocked() < _minimumLevel || *current == Status::Claimed) return;
    // A claim leaves Count alone: an entry that goes from Locked through Unlocked to Claimed adds
    // 1 in total.
    if (status == Status::Unlocked) ++Count;
    *current = status;
    onStatusChanged.Raise(name, status);
    Save();
}

bool Collection::HasUnlockedCollectable() const {
    for (const auto& [name, status] : _status) {
        if (status == Status::Unlocked) return true;
    }
    return false;
}

}  // namespace Korvane
