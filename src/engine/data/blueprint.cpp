/*
 * Builds blueprints from data, and scene objects from blueprints. Apply lays a node over what the
 * blueprint already holds, sorting its entries into pieces, children and placement. Create then
 * makes the object tree without reading field values, and Fill walks that finished tree to load
 * placement and fields from the blueprint each object points to.
 */
#include "engine/data/blueprint.h"

#include <fmt/core.h>

#include <cctype>

#include "engine/core/per_game.h"
#include "engine/data/catalog.h"
#include "engine/data/placement.h"
#include "engine/scene/component.h"

namespace Engine {

using Kind = DataNode::Kind;

void Blueprint::Apply(const DataNode::Ptr& node, DataErrors& errors) {
    if (node->kind == Kind::Scalar) return Extend(*node, errors);
    if (node->kind == Kind::List) return errors.Add(*node, "expected an object: a map, or the name of a file");
    // The base comes first because Extend replaces placement, pieces and children outright; run
    // later, it would wipe out the node's own entries.
    if (const DataNode* base = node->Find("extends")) Extend(*base, errors);

    DataNode own{.kind = Kind::Map, .file = node->file, .line = node->line};
    for (const auto& [key, value] : node->entries) {
        if (key == "children") {
            if (value->kind != Kind::None && !Fields(*node, errors).Expect(*value, Kind::Map)) continue;
            for (const auto& [path, child] : value->entries) ApplyChild(path, child, errors);
        } else if (!key.empty() && std::isupper(static_cast<unsigned char>(key.front()))) {
            // A capital first letter marks a component or asset; other keys, apart from the three
            // reserved ones, are placement.
            ApplyPiece(key, value, errors);
        } else if (key != "extends" && key != "before") {
            own.entries.push_back({key, value});
        }
    }
    placement = Merge(placement, std::make_shared<const DataNode>(std::move(own)));
}

void Blueprint::Extend(const DataNode& base, DataErrors& errors) {
    const Blueprint* inherited = PerGame<Catalog>().Inherit(base, errors);
    if (!inherited) return;
    placement = inherited->placement;
    pieces = inherited->pieces;
    children = inherited->children;
    rootOf = inherited->rootOf;
}

void Blueprint::ApplyPiece(const std::string& key, const DataNode::Ptr& fields, DataErrors& errors) {
    const auto existing =
        std::find_if(pieces.begin(), pieces.end(), [&](const Piece& each) { return each.key == key; });
    if (existing != pieces.end()) {
        if (IsRemoval(*fields)) {
            pieces.erase(existing);
        } else if (fields->kind != Kind::None) {
            // An overridden piece keeps its position, and an entry without a value leaves it
            // unchanged.
            existing->fields = Merge(existing->fields, fields);
        }
        return;
    }
    // What follows the # only tells keys apart: "Light#2" looks up the type "Light", so one object
    // can hold several of a type.
    const std::string typeName = key.substr(0, key.find('#'));
    const Types& types = PerGame<Types>();
    const Types::TypeInfo* type = types.Find(typeName, Types::Family::Component);
    if (!type) type = types.Find(typeName, Types::Family::Asset);
    if (!type) return errors.Add(*fields, fmt::format("unknown type '{}'", typeName));
    // ApplyChild sets namedIn on the children it makes, so an asset is refused as a child as well
    // as beside other pieces.
    if (IsAsset() || (type->family == Types::Family::Asset && (!pieces.empty() || namedIn))) {
        return errors.Add(*fields, "an asset needs a file of its own");
    }
    pieces.push_back({key, type, fields});
}

void Blueprint::ApplyChild(std::string_view path, const DataNode::Ptr& node, DataErrors& errors) {
    const size_t slash = path.find('/');
    const std::string_view childName = path.substr(0, slash);
    const auto named = [](std::string_view name) {
        return [name](const Blueprint& each) { return each.name == name; };
    };
    auto child = std::find_if(children.begin(), children.end(), named(childName));
    // A path such as "Body/Arm" descends one name per call. Only its last name can create a child;
    // a missing parent is an error, and so is removing a child that does not exist.
    if (slash != std::string_view::npos || IsRemoval(*node)) {
        if (child == children.end()) return errors.Add(*node, fmt::format("there is no child '{}'", childName));
        if (slash != std::string_view::npos) return child->ApplyChild(path.substr(slash + 1), node, errors);
        children.erase(child);
        return;
    }
    if (child == children.end()) {
        // Only a new child is placed by "before"; an existing one stays where it is. An unknown
        // sibling is reported, but the child still goes in at the end.
        auto place = children.end();
        if (const DataNode* sibling = node->Find("before")) {
            place = std::find_if(children.begin(), children.end(), named(sibling->text));
            if (place == children.end()) errors.Add(*sibling, fmt::format("there is no child '{}'", sibling->text));
        }
        child = children.insert(place, {.name = std::string(childName), .namedIn = node->file});
    }
    child->Apply(node, errors);
}

std::unique_ptr<SceneObject> Blueprint::Create() const {
    auto object = std::make_unique<SceneObject>(name);
    // Fill reads this bare pointer later, so the blueprint must not move or be destroyed in
    // between.
    object->_blueprint = this;
    for (const Piece& piece : pieces) {
        if (piece.type->family != Types::Family::Component) continue;
        object->Attach(std::unique_ptr<Component>(static_cast<Component*>(piece.type->create())), piece.type->order);
    }
    for (const Blueprint& child : children) object->Adopt(child.Create());
    return object;
}

void Blueprint::Fill(SceneObject& root, DataErrors& errors) {
    Catalog::Batch batch;
    const Blueprint& blueprint = *root._blueprint;
    if (blueprint.placement) ReadPlacement(root, *blueprint.placement, errors);
    for (const auto& child : root._children) Fill(*child, errors);
    for (size_t i = 0; i < root._components.size(); ++i) {
        Component& component = *root._components[i];
        // Pairing by index needs component i to come from piece i; a component added or removed
        // since Create would shift fields onto the wrong one.
        Fields fields(*blueprint.pieces[i].fields, errors, &root);
        fields("enabled", component._isEnabled);
        fields.Load(component);
    }
}

}  // namespace Engine
