#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// One value of a YAML file, with the place where it was written. Immutable, so merged trees share their nodes.
struct DataNode {
    using Ptr = std::shared_ptr<const DataNode>;
    /// A file's name. Every node of one file holds the same pointer.
    using File = std::shared_ptr<const std::string>;

    enum class Kind { None, Scalar, List, Map };

    struct Entry {
        std::string key;
        Ptr value;
    };

    /// The value under `key` of a map, or null.
    const DataNode* Find(std::string_view key) const;

    /// A scalar that counts as written at this node's place.
    DataNode Scalar(std::string_view scalarText) const;

    Kind kind = Kind::None;
    std::string text;
    /// A map's entries in the order written, or a list's, without keys.
    std::vector<Entry> entries;
    File file;
    int line = 0;
};

/// What is wrong with the data, gathered so that it can all be shown at once.
class DataErrors {
public:
    /// Notes "file:line: message", once.
    void Add(const DataNode& where, std::string_view message);

    const std::vector<std::string>& Lines() const { return _lines; }
    bool Any() const { return !_lines.empty(); }

private:
    std::vector<std::string> _lines;
};

/// Reads one YAML document; `file` names it in errors. A map's value carries the line of its key.
/// Text that does not parse is reported and gives a node of kind `None`.
DataNode::Ptr ParseYaml(std::string_view text, std::string file, DataErrors& errors);

/// The same for the file at `path`.
DataNode::Ptr ReadYaml(const std::string& path, std::string file, DataErrors& errors);

/// `base` with `changes` laid over it: maps merge key by key, anything else replaces, and `remove` drops a key.
DataNode::Ptr Merge(const DataNode::Ptr& base, const DataNode::Ptr& changes);

/// Whether `node` is the word `remove`.
bool IsRemoval(const DataNode& node);

}  // namespace Engine
