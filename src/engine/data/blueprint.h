#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/data/data_node.h"
#include "engine/data/types.h"

namespace Engine {

class SceneObject;

/// What data says about one object or asset, once everything it extends is folded in.
struct Blueprint {
    /// A component, or the asset itself.
    struct Piece {
        /// The type's name, followed by "#label" when the object has several of that type.
        std::string key;
        const Types::TypeInfo* type;
        DataNode::Ptr fields;
    };

    /// Lays a file's or a child's map over this blueprint.
    void Apply(const DataNode::Ptr& node, DataErrors& errors);

    bool IsAsset() const { return !pieces.empty() && pieces.front().type->family == Types::Family::Asset; }

    /// Creates the objects and their components, all asleep and with no field set.
    std::unique_ptr<SceneObject> Create() const;

    /// Sets the fields of the objects that `Create` made.
    static void Fill(SceneObject& root, DataErrors& errors);

    std::string name;
    /// The object's own keys: its pose, its rectangle and whether it is active.
    DataNode::Ptr placement;
    std::vector<Piece> pieces;
    std::vector<Blueprint> children;

    /// The file that gave this object its name, and the files whose top object it is.
    DataNode::File namedIn;
    std::vector<DataNode::File> rootOf;

private:
    void Extend(const DataNode& base, DataErrors& errors);
    void ApplyPiece(const std::string& key, const DataNode::Ptr& fields, DataErrors& errors);
    void ApplyChild(std::string_view path, const DataNode::Ptr& node, DataErrors& errors);
};

}  // namespace Engine
