#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/collections.h"
#include "engine/core/enum_names.h"
#include "engine/core/event.h"
#include "engine/prefs/json_record.h"
#include "framework/korvane.h"

namespace Engine {
class Fields;
}

namespace Korvane {

class Reward;

namespace Collections {

/// Where an entry of the book stands. It only ever moves forward in play; `Claimed` is for good.
enum class Status { Locked, Unlocked, Claimed };

/// Which of the two books.
enum class Type { Items, Perks };

ENUM_NAMES(Status, Locked, Unlocked, Claimed);
ENUM_NAMES(Type, Items, Perks);

}  // namespace Collections

/// One saved entry of a book.
struct CollectionStatus_s {
    void Members(JsonMembers& m) {
        m("Name", Name);
        m("Status", Status);
    }

    std::string Name;
    Collections::Status Status = Collections::Status::Locked;
};

/// A book of the things that the player has met, by name, with the reward that claiming one of them grants.
///
/// It records nothing while the newest unlocked level is below its minimum. Entries saved under names that the game
/// no longer has are kept, and counted in `Size`.
class Collection {
public:
    static constexpr std::string_view SAVE_STATUS_PATH = "COLLECTION_STATUS_";
    static constexpr std::string_view SAVE_COUNT_PATH = "COLLECTION_COUNT_";

    void Describe(Fields& f);

    /// Makes a locked entry for each name, then reads the save.
    void Initialize(const std::vector<std::string>& names, int minimumLevel);
    void Load();
    void Save() const;

    /// Locked for a name that is no entry.
    Collections::Status operator[](std::string_view name) const;
    /// Stores without an event and without saving.
    void Set(const std::string& name, Collections::Status status) { _status[name] = status; }
    int Size() const { return static_cast<int>(_status.size()); }

    /// The one way in which play changes an entry. A name that is no entry is ignored.
    void SetCollectableStatus(const std::string& name, Collections::Status status);

    /// Whether something has been found and not yet claimed.
    bool HasUnlockedCollectable() const;

    /// Granted for each claimed entry.
    std::shared_ptr<Korvane::Reward> Reward;
    /// How many times an entry has become unlocked.
    int Count = 0;
    Event<std::string, Collections::Status> onStatusChanged;

private:
    std::string StatusKey() const { return std::string(SAVE_STATUS_PATH) + _saveName; }
    std::string CountKey() const { return std::string(SAVE_COUNT_PATH) + _saveName; }

    std::string _saveName;
    OrderedMap<std::string, Collections::Status> _status;
    int _minimumLevel = 0;
};

}  // namespace Korvane
