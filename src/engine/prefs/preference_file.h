#pragma once

#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "engine/prefs/prefs.h"

namespace Engine {

/// The SQLite file behind the preference store. It logs its own trouble, and never writes over what it has not read.
class PreferenceFile {
public:
    using Keys = std::set<std::string, std::less<>>;

    explicit PreferenceFile(std::filesystem::path path);
    ~PreferenceFile();

    /// Everything saved. A file that cannot be read is moved aside, and reads as empty.
    Prefs::Table Load();
    /// Saves `changed` in one transaction; a key that `values` lacks is deleted. False when it is worth trying again.
    bool Write(const Prefs::Table& values, const Keys& changed);
    /// Waits until what was written is on the disk.
    void Sync();

private:
    class Database;

    Prefs::Table Connect();
    std::optional<Prefs::Table> ReadWithoutTouching() const;
    void MoveAside(std::string_view reason);

    std::filesystem::path _path;
    std::unique_ptr<Database> _database;
    bool _readOnly = false;
    bool _failing = false;
};

}  // namespace Engine
