/*
 * Turns YAML text into trees of shared, immutable nodes, lays one tree over another and gathers
 * errors with their places. `ReadYaml` passes a file's text to `ParseYaml`, which runs a `Parser`
 * once over libyaml's events, one recursive call per nested value. The first syntax failure stops
 * `Next` for good, so the recursion unwinds and the half-built tree is dropped for an empty node.
 */
#include "engine/data/data_node.h"

#include <fmt/core.h>
#include <yaml.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace Engine {

namespace {

/// Turns libyaml's events into a tree.
class Parser {
public:
    // libyaml reads from `text` without copying it, so the text must outlive the parser.
    Parser(std::string_view text, std::string file, DataErrors& errors)
        : _file(std::make_shared<const std::string>(std::move(file))), _errors(errors) {
        yaml_parser_initialize(&_parser);
        yaml_parser_set_input_string(&_parser, reinterpret_cast<const unsigned char*>(text.empty() ? "" : text.data()),
                                     text.size());
    }
    Parser(const Parser&) = delete;
    ~Parser() {
        yaml_event_delete(&_event);
        yaml_parser_delete(&_parser);
    }

    DataNode::Ptr Document() {
        DataNode root = Place(0);
        if (Next() && Next() && _event.type == YAML_DOCUMENT_START_EVENT && Next()) {
            root = Value(0);
            if (Next() && Next() && _event.type != YAML_STREAM_END_EVENT) Stop("a file holds one document");
        }
        return std::make_shared<const DataNode>(_failed ? Place(0) : std::move(root));
    }

private:
    static constexpr int DeepestNesting = 100;

    DataNode Place(size_t lineFromZero) const { return {.file = _file, .line = static_cast<int>(lineFromZero) + 1}; }

    // Frees the previous event, so anything needed from it must have been copied before.
    bool Next() {
        if (_failed) return false;
        yaml_event_delete(&_event);
        _failed = !yaml_parser_parse(&_parser, &_event);
        if (_failed) _errors.Add(Place(_parser.problem_mark.line), _parser.problem ? _parser.problem : "not YAML");
        return !_failed;
    }

    void Stop(std::string_view why) {
        _errors.Add(Place(_event.start_mark.line), why);
        _failed = true;
    }

    // On entry the current event is the value's first; on success it is the value's last, so the
    // caller goes on with `Next`.
    DataNode Value(int depth) {
        DataNode node = Place(_event.start_mark.line);
        if (depth > DeepestNesting) {
            Stop("nested too deeply");
        } else if (_event.type == YAML_SCALAR_EVENT) {
            node.text.assign(reinterpret_cast<const char*>(_event.data.scalar.value), _event.data.scalar.length);
            const bool isPlain = _event.data.scalar.style == YAML_PLAIN_SCALAR_STYLE;
            // `key:` and `key: null` give kind `None`, while the quoted "null" stays a scalar. A
            // plain `~` is a scalar too.
            if (!isPlain || (!node.text.empty() && node.text != "null")) node.kind = DataNode::Kind::Scalar;
        } else if (_event.type == YAML_SEQUENCE_START_EVENT) {
            node.kind = DataNode::Kind::List;
            while (Next() && _event.type != YAML_SEQUENCE_END_EVENT) {
                node.entries.push_back({"", std::make_shared<const DataNode>(Value(depth + 1))});
            }
        } else if (_event.type == YAML_MAPPING_START_EVENT) {
            node.kind = DataNode::Kind::Map;
            while (Next() && _event.type != YAML_MAPPING_END_EVENT) AddEntry(node, depth + 1);
        } else {
            Stop("aliases are not supported: use 'extends'");
        }
        return node;
    }

    void AddEntry(DataNode& map, int depth) {
        if (_event.type != YAML_SCALAR_EVENT) return Stop("a key must be plain text");
        DataNode key = Value(depth);
        if (!Next()) return;
        DataNode value = Value(depth);
        // The first value wins. The second has already been read in full, so parsing goes on with
        // the next key.
        if (map.Find(key.text)) return _errors.Add(key, fmt::format("'{}' is written twice", key.text));
        value.line = key.line;
        map.entries.push_back({std::move(key.text), std::make_shared<const DataNode>(std::move(value))});
    }

    DataNode::File _file;
    DataErrors& _errors;
    yaml_parser_t _parser{};
    yaml_event_t _event{};
    bool _failed = false;
};

}  // namespace

// Null means the key is absent; a key written without a value gives a node of kind `None`.
const DataNode* DataNode::Find(std::string_view key) const {
    const auto found =
        std::find_if(entries.begin(), entries.end(), [&](const Entry& entry) { return entry.key == key; });
    return found == entries.end() ? nullptr : found->value.get();
}

DataNode DataNode::Scalar(std::string_view scalarText) const {
    return {.kind = Kind::Scalar, .text = std::string(scalarText), .file = file, .line = line};
}

// Filling a scene a second time finds the same mistakes again, so equal lines are dropped.
void DataErrors::Add(const DataNode& where, std::string_view message) {
    std::string line = fmt::format("{}:{}: {}", where.file ? *where.file : "?", where.line, message);
    if (std::find(_lines.begin(), _lines.end(), line) == _lines.end()) _lines.push_back(std::move(line));
}

DataNode::Ptr ParseYaml(std::string_view text, std::string file, DataErrors& errors) {
    return Parser(text, std::move(file), errors).Document();
}

DataNode::Ptr ReadYaml(const std::string& path, std::string file, DataErrors& errors) {
    std::ifstream stream(path, std::ios::binary);
    std::ostringstream text;
    text << stream.rdbuf();
    DataNode::Ptr root = ParseYaml(text.str(), std::move(file), errors);
    if (!stream) errors.Add(*root, "the file cannot be read");
    return root;
}

// `{a: 1, b: {x: 1, y: 2}}` under `{b: {y: 3}, c: 4}` gives `{a: 1, b: {x: 1, y: 3}, c: 4}`. Lists
// are replaced whole. The merged map takes the place of `changes`, while untouched entries keep
// their own, which `Fields::ReadRecord` relies on.
DataNode::Ptr Merge(const DataNode::Ptr& base, const DataNode::Ptr& changes) {
    if (!base || base->kind != DataNode::Kind::Map || changes->kind != DataNode::Kind::Map) return changes;
    DataNode merged{
        .kind = DataNode::Kind::Map, .entries = base->entries, .file = changes->file, .line = changes->line};
    for (const auto& [key, value] : changes->entries) {
        const auto existing = std::find_if(merged.entries.begin(), merged.entries.end(),
                                           [&changed = key](const auto& entry) { return entry.key == changed; });
        if (existing == merged.entries.end()) {
            merged.entries.push_back({key, value});
        } else if (IsRemoval(*value)) {
            merged.entries.erase(existing);
        } else {
            existing->value = Merge(existing->value, value);
        }
    }
    return std::make_shared<const DataNode>(std::move(merged));
}

bool IsRemoval(const DataNode& node) { return node.kind == DataNode::Kind::Scalar && node.text == "remove"; }

}  // namespace Engine
