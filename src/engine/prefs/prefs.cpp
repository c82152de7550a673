/*
 * Keeps a game's saved values in a map in memory and sends only the changed keys to disk. Getters
 * look a value up and convert it, treating a mismatch as absent; setters and deletions alter the
 * map and note the key. `Commit` hands both the map and the noted keys to the `PreferenceFile`,
 * and forgets the keys once it accepts them. All of this state sits in one `Store` per game, which
 * `Open` fills from a folder after taking its lock.
 */
#include "engine/prefs/prefs.h"

#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/check.h"
#include "engine/core/log.h"
#include "engine/core/per_game.h"
#include "engine/platform/folder_lock.h"
#include "engine/prefs/preference_file.h"

namespace Engine::Prefs {

namespace {

struct Store {
    Table values;
    // Names keys, not values: a key that is here but not in `values` is to be deleted from the
    // file.
    PreferenceFile::Keys changed;
    /// Bad values that were already reported; some keys are read every frame.
    PreferenceFile::Keys reported;
    Event<> onCommitting;
    // Declared before `file`, so that it is destroyed after it and the folder stays locked until
    // the database is closed.
    std::optional<FolderLock> lock;
    std::optional<PreferenceFile> file;
};

// Doubles are not rounded: a saved 1.0 is no integer. Neither is 3000000000 where `int` has 32
// bits.
std::optional<int> AsInt(const Value& value) {
    const auto* whole = std::get_if<int64_t>(&value);
    if (!whole || !std::in_range<int>(*whole)) return std::nullopt;
    return static_cast<int>(*whole);
}

std::optional<float> AsFloat(const Value& value) {
    if (const auto* whole = std::get_if<int64_t>(&value)) return static_cast<float>(*whole);
    const auto* real = std::get_if<double>(&value);
    // Also turns away infinity and NaN, for which the comparison is false. A double such as 1e39
    // would not fit a float.
    if (real && std::abs(*real) <= std::numeric_limits<float>::max()) return static_cast<float>(*real);
    return std::nullopt;
}

std::optional<std::string> AsString(const Value& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    return std::nullopt;
}

std::optional<bool> AsBool(const Value& value) {
    // -1 stands for "not an int" and is rejected with the other numbers.
    const int number = AsInt(value).value_or(-1);
    if (number != 0 && number != 1) return std::nullopt;
    return number == 1;
}

template <class T>
std::optional<T> Find(std::string_view key, std::optional<T> (*convert)(const Value&), std::string_view expected) {
    Store& store = PerGame<Store>();
    const auto entry = store.values.find(key);
    if (entry == store.values.end()) return std::nullopt;
    std::optional<T> value = convert(entry->second);
    // `emplace` succeeds only the first time, so a key is reported once, even if it is later asked
    // for as another type.
    if (!value && store.reported.emplace(key).second)
        Log::Warning("ignoring the saved value of {}, which is not {}", key, expected);
    return value;
}

void Set(std::string_view key, Value value) {
    Store& store = PerGame<Store>();
    // Setting the same value again costs no disk write. Integer 1 and double 1.0 are different
    // alternatives and so count as a change.
    if (const auto entry = store.values.find(key); entry != store.values.end() && entry->second == value) return;
    store.values.insert_or_assign(std::string(key), std::move(value));
    store.changed.emplace(key);
}

}  // namespace

std::optional<int> FindInt(std::string_view key) { return Find(key, AsInt, "an integer in range"); }

std::optional<float> FindFloat(std::string_view key) { return Find(key, AsFloat, "a number in range"); }

std::optional<std::string> FindString(std::string_view key) { return Find(key, AsString, "text"); }

int GetInt(std::string_view key, int fallback) { return FindInt(key).value_or(fallback); }

float GetFloat(std::string_view key, float fallback) { return FindFloat(key).value_or(fallback); }

std::string GetString(std::string_view key, std::string_view fallback) {
    return FindString(key).value_or(std::string(fallback));
}

bool GetBool(std::string_view key, bool fallback) { return Find(key, AsBool, "0 or 1").value_or(fallback); }

void SetInt(std::string_view key, int value) { Set(key, int64_t{value}); }

// Widening to double is exact, so the float read back is the one that was set.
void SetFloat(std::string_view key, float value) { Set(key, double{value}); }

void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

void SetBool(std::string_view key, bool value) { SetInt(key, value ? 1 : 0); }

void Delete(std::string_view key) {
    Store& store = PerGame<Store>();
    if (const auto entry = store.values.find(key); entry != store.values.end())
        store.changed.insert(std::move(store.values.extract(entry).key()));
}

void Clear() {
    Store& store = PerGame<Store>();
    // The keys must be noted before the map is emptied, or `Commit` would not know which rows to
    // delete.
    for (const auto& [key, value] : store.values) store.changed.insert(key);
    store.values.clear();
}

const Table& All() { return PerGame<Store>().values; }

Event<>& onCommitting() { return PerGame<Store>().onCommitting; }

bool Open(const std::filesystem::path& folder) {
    Store& store = PerGame<Store>();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) Log::Warning("cannot create the save folder {}: {}", folder.string(), error.message());
    // The lock comes before the file is touched; when it is refused, `values` and `file` stay as
    // they were.
    if (store.lock.emplace(folder).IsHeldElsewhere()) return false;
    store.values = store.file.emplace(folder / "prefs.sqlite").Load();
    // Keys changed before opening refer to values that the loaded table has just replaced.
    store.changed.clear();
    return true;
}

void Commit() {
    Store& store = PerGame<Store>();
    // Raised before the emptiness check, so that what listeners set goes into this same commit.
    Guarded(store, [&] { store.onCommitting.Raise(); });
    if (store.changed.empty()) return;
    // Without a file the changes count as done. After a failure the keys stay, and the next commit
    // writes their values as they are by then: 5 that failed and was since set to 6 is saved once,
    // as 6.
    if (!store.file || store.file->Write(store.values, store.changed)) store.changed.clear();
}

void Sync() {
    Commit();
    if (auto& file = PerGame<Store>().file) file->Sync();
}

}  // namespace Engine::Prefs
