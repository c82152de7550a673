/*
 * Holds one map of fields for each record type, and `Fill` loads that map into a record.
 * `ReadDefaults` sets a type's map whole, so it has to run before `ReadOverrides`, whose fields it
 * would otherwise wipe out. `Verify` tries both kinds on a throwaway record: a default is stored
 * even when it is reported, an override only when it raised no error.
 */
#include "services/local/remote_config.h"

#include <fmt/core.h>

#include "engine/core/check.h"
#include "engine/core/log.h"
#include "engine/core/per_game.h"
#include "engine/data/types.h"
#include "services/remote_record.h"

namespace Services {

using namespace Engine;

namespace {

/// The entries of a map, which may be left empty.
std::span<const DataNode::Entry> EntriesOf(const DataNode& node, DataErrors& errors) {
    if (node.kind == DataNode::Kind::None || !Fields(node, errors).Expect(node, DataNode::Kind::Map)) return {};
    return node.entries;
}

/// Reports what keeps `fields` from being a record of that type.
void Verify(const std::string& type, const DataNode& fields, DataErrors& errors) {
    const auto record = PerGame<Types>().CreateRecord(type, WantedType::Of<RemoteRecord>());
    if (!record) return errors.Add(fields, fmt::format("'{}' is not a remote record", type));
    Fields(fields, errors).Load(*record);
}

void LogIgnored(const DataErrors& errors) {
    for (const std::string& line : errors.Lines()) Log::Warning("ignoring an override: {}", line);
}

}  // namespace

void RemoteConfig::ReadDefaults(const DataNode& root, DataErrors& errors) {
    for (const auto& [type, fields] : EntriesOf(root, errors)) {
        Verify(type, *fields, errors);
        _records[type] = *fields;
    }
}

void RemoteConfig::ReadOverrides(const std::filesystem::path& file) {
    if (std::error_code error; !std::filesystem::exists(file, error)) return;
    DataErrors errors;
    const DataNode::Ptr root = ReadYaml(file, file, errors);
    for (const auto& [type, fields] : EntriesOf(*root, errors)) {
        for (const DataNode::Entry& field : EntriesOf(*fields, errors)) Override(type, field);
    }
    LogIgnored(errors);
}

void RemoteConfig::Fill(RemoteRecord& record) const {
    // The key is the registered name of the record's actual type, not of the base. A type without
    // an entry leaves the record as it was built.
    const auto found = _records.find(TypeName(typeid(record)));
    if (found == _records.end()) return;
    // Errors are dropped here because `Verify` has already reported them on reading.
    DataErrors none;
    Fields(found->second, none).Load(record);
}

void RemoteConfig::Override(const std::string& type, const DataNode::Entry& field) {
    // Works on a copy, so a rejected field leaves the stored map as it was. Over {a: 1, b: 2} the
    // override b: 3 gives {a: 1, b: 3}. The copy takes the file and line of the override.
    DataNode changed{DataNode::Kind::Map, {}, _records[type].entries, field.value->file, field.value->line};
    std::erase_if(changed.entries, [&](const DataNode::Entry& entry) { return entry.key == field.key; });
    changed.entries.push_back(field);

    DataErrors errors;
    Verify(type, changed, errors);
    LogIgnored(errors);
    if (!errors.Any()) _records[type] = std::move(changed);
}

}  // namespace Services
