/*
 * Keeps the preference table in an SQLite database and decides what happens when that database
 * cannot be opened, read or written. `Load` goes through `Connect`, which checks, prepares and
 * reads the file before keeping the connection; `Write` reuses that connection or makes a new one.
 * SQLite errors travel as `Failure` exceptions up to the public methods, which turn them into a
 * log line and a fallback. `_readOnly` ends all saving for the object's lifetime, while `_failing`
 * only remembers that the last write went wrong.
 */
#include "engine/prefs/preference_file.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <stdexcept>
#include <utility>

#include "engine/core/log.h"
#include "engine/platform/storage.h"

namespace Engine {

namespace fs = std::filesystem;

namespace {

struct Failure : std::runtime_error {
    Failure(int code, const std::string& what) : std::runtime_error(what), code(code) {}

    /// The file itself is at fault, not the disk or the folder around it.
    bool IsDamage() const { return code == SQLITE_NOTADB || code == SQLITE_CORRUPT || code == SQLITE_ERROR; }

    int code;
};

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

std::string ColumnText(const Statement& row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row.get(), column));
    // The length comes from SQLite, not from a terminator, so text with embedded zero bytes
    // survives. A NULL column gives an empty string.
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(row.get(), column))) : std::string();
}

void Bind(const Statement& statement, int index, int64_t value) { sqlite3_bind_int64(statement.get(), index, value); }

void Bind(const Statement& statement, int index, double value) { sqlite3_bind_double(statement.get(), index, value); }

// SQLITE_STATIC means SQLite keeps the pointer and makes no copy, so `text` must stay alive and
// unchanged until the statement has been stepped. `Database::Write` binds strings that live in its
// caller's containers.
void Bind(const Statement& statement, int index, const std::string& text) {
    sqlite3_bind_text64(statement.get(), index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

// Encodes every byte, so that `?`, `#` or `%` in a folder name is not taken for URI syntax: `a?`
// becomes `file:%61%3F`. Real parameters can then be appended after the result.
std::string Uri(const fs::path& path) {
    std::string uri = "file:";
    for (const unsigned char c : path.string()) uri += fmt::format("%{:02X}", c);
    return uri;
}

}  // namespace

/// One connection. Every method throws a `Failure`; closing rolls back an unfinished transaction.
class PreferenceFile::Database {
public:
    Database(const std::string& uri, int flags) {
        sqlite3* handle = nullptr;
        const int code = sqlite3_open_v2(uri.c_str(), &handle, flags | SQLITE_OPEN_URI, nullptr);
        // Taken over before the check, because a failed open usually still yields a handle, which
        // has to be closed and which holds the error message.
        _handle.reset(handle);
        if (code != SQLITE_OK) Throw(code);
        FoldJournalOnClose(false);
    }

    /// Off at first, so that closing a damaged file leaves it as it was found.
    void FoldJournalOnClose(bool fold) {
        // The option forbids the checkpoint, hence the inversion: folding passes 0.
        sqlite3_db_config(_handle.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, fold ? 0 : 1, nullptr);
    }

    void Run(const char* sql) {
        if (const int code = sqlite3_exec(_handle.get(), sql, nullptr, nullptr, nullptr)) Throw(code);
    }

    void Verify() {
        const Statement check = Prepare("PRAGMA quick_check(1)");
        // A healthy database answers with the single row `ok`; otherwise the row describes a
        // problem. The code is chosen so that `IsDamage` holds and `Load` moves the file aside.
        if (!Step(check) || ColumnText(check, 0) != "ok") throw Failure(SQLITE_CORRUPT, "it is damaged");
    }

    Prefs::Table Read() {
        Prefs::Table values;
        for (const Statement row = Prepare("SELECT key, value FROM prefs"); Step(row);) {
            const std::string key = ColumnText(row, 0);
            switch (sqlite3_column_type(row.get(), 1)) {
            case SQLITE_INTEGER: values[key] = static_cast<int64_t>(sqlite3_column_int64(row.get(), 1)); break;
            case SQLITE_FLOAT: values[key] = sqlite3_column_double(row.get(), 1); break;
            case SQLITE_TEXT: values[key] = ColumnText(row, 1); break;
            // NULLs and blobs are left out of the table, but their rows stay in the file until the
            // key is written again.
            default: Log::Warning("ignoring the saved value of {}, which is neither a number nor text", key);
            }
        }
        return values;
    }

    void Write(const Prefs::Table& values, const Keys& changed) {
        // Takes the write lock at once, so that a busy database fails here and not halfway through
        // the keys.
        Run("BEGIN IMMEDIATE");
        for (const std::string& key : changed) {
            const auto entry = values.find(key);
            // A changed key without a value was deleted. With `values` {a: 1} and `changed` {a,
            // b}, row a is replaced and row b removed.
            const bool kept = entry != values.end();
            const Statement statement =
                Prepare(kept ? "REPLACE INTO prefs(key, value) VALUES(?, ?)" : "DELETE FROM prefs WHERE key = ?");
            Bind(statement, 1, key);
            // The alternative held by the variant picks the `Bind` overload, and with it the type
            // that `Read` will find in the column.
            if (kept) std::visit([&](const auto& value) { Bind(statement, 2, value); }, entry->second);
            Step(statement);
        }
        Run("COMMIT");
    }

private:
    Statement Prepare(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        // On an error SQLite leaves `statement` null, so there is nothing to finalize before
        // throwing.
        if (const int code = sqlite3_prepare_v2(_handle.get(), sql, -1, &statement, nullptr)) Throw(code);
        return {statement, &sqlite3_finalize};
    }

    /// True while there is a row.
    bool Step(const Statement& statement) {
        const int code = sqlite3_step(statement.get());
        if (code != SQLITE_ROW && code != SQLITE_DONE) Throw(code);
        return code == SQLITE_ROW;
    }

    // Copies the message into the exception, since SQLite's own buffer does not outlive the
    // connection or its next call.
    [[noreturn]] void Throw(int code) const { throw Failure(code, sqlite3_errmsg(_handle.get())); }

    // `sqlite3_close` refuses while a statement is open, so statements must stay local to the
    // methods and never outlive them.
    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> _handle{nullptr, &sqlite3_close};
};

PreferenceFile::PreferenceFile(fs::path path) : _path(std::move(path)) {}

// Defined here because destroying `_database` needs the complete `Database` type, which the header
// only declares.
PreferenceFile::~PreferenceFile() = default;

Prefs::Table PreferenceFile::Load() {
    std::error_code error;
    // Nothing is created yet for a missing file; the first `Write` connects and makes it.
    if (!fs::exists(_path, error)) return {};
    if (fs::file_size(_path, error) == 0) Log::Warning("{} is empty: starting afresh", _path.string());
    try {
        return Connect();
    } catch (const Failure& failure) {
        // A full disk or a read-only folder is no reason to take the player's progress away.
        if (auto values = failure.IsDamage() ? std::nullopt : ReadWithoutTouching()) {
            Log::Warning("cannot write {} ({}): nothing will be saved this time", _path.string(), failure.what());
            _readOnly = true;
            return std::move(*values);
        }
        MoveAside(failure.what());
        return {};
    }
}

bool PreferenceFile::Write(const Prefs::Table& values, const Keys& changed) {
    // True tells the caller to forget the changes, as trying again could not help.
    if (_readOnly) return true;
    try {
        // The table that `Connect` returns is dropped on purpose: the values in memory are newer
        // than those in the file.
        if (!_database) Connect();
        _database->Write(values, changed);
    } catch (const Failure& failure) {
        // Closing rolls back the half-done transaction. On a kept connection the next BEGIN would
        // fail inside the old one.
        _database.reset();
        // Only the first failure of a run is logged, as the caller may retry at every commit.
        if (!std::exchange(_failing, true))
            Log::Warning("cannot save to {} ({}): trying again", _path.string(), failure.what());
        return false;
    }
    if (std::exchange(_failing, false)) Log::Info("saving to {} works again", _path.string());
    return true;
}

void PreferenceFile::Sync() {
    try {
        // In WAL mode with `synchronous = NORMAL` a commit may not have been flushed yet; a
        // checkpoint syncs the log and copies it into the database. In other journal modes this
        // does nothing.
        if (_database) _database->Run("PRAGMA wal_checkpoint");
    } catch (const Failure& failure) {
        Log::Warning("cannot sync {} ({})", _path.string(), failure.what());
    }
}

// The order matters: `Verify` comes before the first statement that may write, folding is allowed
// only once everything was read, and `_database` is set last, so that a failure at any step leaves
// it empty and the file unfolded.
Prefs::Table PreferenceFile::Connect() {
    auto database = std::make_unique<Database>(Uri(_path), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    database->Verify();
    // `value` has no declared type, so SQLite stores each value as it was bound: a whole-numbered
    // double comes back as a double, not an integer.
    database->Run(fmt::format("PRAGMA journal_mode = {}; PRAGMA synchronous = NORMAL;"
                              "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)",
                              Storage::PreferenceJournal())
                      .c_str());
    Prefs::Table values = database->Read();
    database->FoldJournalOnClose(true);
    _database = std::move(database);
    return values;
}

std::optional<Prefs::Table> PreferenceFile::ReadWithoutTouching() const {
    try {
        // `immutable=1` makes SQLite skip locks and companion files, which a read-only folder
        // might not allow.
        return Database(Uri(_path) + "?immutable=1", SQLITE_OPEN_READONLY).Read();
    } catch (const Failure&) {
        return std::nullopt;
    }
}

void PreferenceFile::MoveAside(std::string_view reason) {
    std::error_code error;
    std::string aside;
    // The empty name forces the first round. If `.unreadable-1` exists, `.unreadable-2` is tried,
    // so that earlier copies are not replaced by the rename.
    for (int number = 1; aside.empty() || fs::exists(aside, error); ++number)
        aside = fmt::format("{}.unreadable-{}", _path.string(), number);

    fs::rename(_path, aside, error);
    if (error) {
        Log::Warning("cannot read {} ({}) or move it aside: nothing will be saved this time", _path.string(), reason);
        _readOnly = true;
        return;
    }
    // The log must go with its database: left behind, it would sit beside the fresh file of the
    // same name. A missing companion only sets `error`, which is not looked at again.
    for (const char* companion : {"-wal", "-shm"}) fs::rename(_path.string() + companion, aside + companion, error);
    Log::Warning("cannot read {} ({}): moved it to {} and starting afresh", _path.string(), reason, aside);
}

}  // namespace Engine
