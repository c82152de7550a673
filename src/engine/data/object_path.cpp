/*
 * Turns the text of a reference into the object, asset or component that it names. The text is
 * split at its first colon: the left part is followed through the scene tree or loaded from the
 * catalog, and the right part picks a component of what was found. Tree paths start at the owner,
 * at the root of the file that holds the reference, or at the top of the tree.
 */
#include "engine/data/object_path.h"

#include <fmt/core.h>

#include "engine/core/per_game.h"
#include "engine/data/blueprint.h"
#include "engine/data/catalog.h"
#include "engine/scene/component.h"

namespace Engine {

namespace {

/// The top object of the file in which a reference was written.
SceneObject* FileRoot(SceneObject* object, const DataNode::File& file) {
    while (object->Parent() && !Contains(object->BuiltFrom()->rootOf, file)) object = object->Parent();
    return object;
}

// Goes depth first. A child without a blueprint is left out, since FindUnique reads the blueprint
// of its matches, but the search still goes on below it.
void CollectNamed(SceneObject& object, std::string_view name, std::vector<SceneObject*>& found) {
    for (SceneObject* child : object.Children()) {
        if (child->Name() == name && child->BuiltFrom()) found.push_back(child);
        CollectNamed(*child, name, found);
    }
}

/// The one object called `name` below `root`. One that `file` itself names wins over those of the files it nests.
SceneObject* FindUnique(SceneObject& root, std::string_view name, const DataNode::File& file) {
    std::vector<SceneObject*> found;
    CollectNamed(root, name, found);
    const auto isNested = [&](SceneObject* each) {
        return each->BuiltFrom()->namedIn != file || FileRoot(each->Parent(), file) != &root;
    };
    // This only breaks ties: a single match counts even if a nested file named it, and a tie that
    // remains gives null.
    if (found.size() > 1) std::erase_if(found, isNested);
    return found.size() == 1 ? found.front() : nullptr;
}

SceneObject* FollowPath(SceneObject& owner, std::string_view path, const DataNode::File& file) {
    if (path.starts_with('.')) return owner.Find(path);
    SceneObject* start = FileRoot(&owner, path.starts_with('/') ? nullptr : file);
    // "/$door/handle" becomes "$door/handle", searched from the top. "/a/b" keeps its slash at
    // index 0, so the rest is "a/b".
    if (path.starts_with("/$")) path.remove_prefix(1);
    const size_t slash = path.find('/');
    const std::string_view rest = slash == std::string_view::npos ? "." : path.substr(slash + 1);
    if (path.starts_with('$')) {
        const std::string_view name = path.substr(0, slash).substr(1);
        if (!name.empty()) start = FindUnique(*start, name, file);
    }
    return start ? start->Find(rest) : nullptr;
}

/// The object itself or its first component that is what is wanted; with a `key`, the component written under it.
Object* Select(Object& found, std::string_view key, WantedType wanted) {
    if (key.empty() && wanted.matches(found)) return &found;
    auto* object = dynamic_cast<SceneObject*>(&found);
    if (!object || !object->BuiltFrom()) return nullptr;
    const std::vector<Blueprint::Piece>& pieces = object->BuiltFrom()->pieces;
    // Pieces and components are paired by index, so component i must be the one made from piece i.
    // Components past the last piece are not considered.
    for (size_t i = 0; i < pieces.size() && i < object->Components().size(); ++i) {
        Component& component = *object->Components()[i];
        if ((key.empty() || pieces[i].key == key) && wanted.matches(component)) return &component;
    }
    return nullptr;
}

}  // namespace

bool IsObjectPath(std::string_view reference) { return reference.find_first_of("./$") == 0; }

Object* ResolveReference(const DataNode& reference, SceneObject* owner, WantedType wanted, DataErrors& errors) {
    const std::string_view text = reference.text;
    // "$door:hinge" gives the path "$door" and the key "hinge".
    const size_t colon = text.find(':');
    const std::string_view path = text.substr(0, colon);
    const std::string_view key = colon == std::string_view::npos ? "" : text.substr(colon + 1);

    Object* found = nullptr;
    if (IsObjectPath(path)) {
        found = owner ? FollowPath(*owner, path, reference.file) : nullptr;
        if (!found) errors.Add(reference, fmt::format("'{}' leads to no object, or to several", path));
    } else {
        found = PerGame<Catalog>().Load(reference.Scalar(path), errors);
    }
    Object* selected = found ? Select(*found, key, wanted) : nullptr;
    // A tree path that led nowhere is already reported above, so this covers only a wrong type or
    // key.
    if (found && !selected) errors.Add(reference, fmt::format("'{}' has no {}", text, TypeName(*wanted.type)));
    return selected;
}

}  // namespace Engine
