/*
 * Takes each data file through stages cached in its `File` entry: the parsed tree, the blueprint
 * with all it extends folded in, then either one shared asset or template, or a scene built for
 * its user. `Expand` and `Load` start the stage before them on demand, so files need no loading
 * order. References met while fields are read can lead back into `Load`. `Batch` therefore counts
 * nested loads in the catalog and holds back their `OnLoaded` calls until the outermost one ends.
 */
#include "engine/data/catalog.h"

#include <fmt/core.h>

#include "engine/core/per_game.h"
#include "engine/data/blueprint.h"
#include "engine/data/object_path.h"
#include "engine/scene/component.h"

namespace Engine {

namespace {

constexpr std::string_view SceneFolder = "scenes/";

}  // namespace

struct Catalog::File {
    bool IsScene() const { return name.starts_with(SceneFolder); }

    std::string name;
    std::filesystem::path path;
    /// How errors call it.
    std::string shownAs;
    DataNode::Ptr tree;
    std::unique_ptr<Blueprint> blueprint;
    /// The asset or the template.
    std::unique_ptr<Object> loaded;
    /// A scene that was built to check it waits here for its first use.
    std::unique_ptr<SceneObject> scene;
    // Set for files handed to a document reader in `Open`. `Find` refuses them, so they cannot be
    // inherited or loaded by name.
    bool isDocument = false;
    bool isExpanding = false;
    bool isInherited = false;
};

// A pending `OnLoaded` call. The node is held by value because the `Fields` that booked it may be
// gone when the batch ends; `errors` is a plain pointer and must outlive the outermost batch.
struct Catalog::Booking {
    Ref<Described> object;
    DataNode node;
    DataErrors* errors;
    SceneObject* owner;
};

Catalog::Batch::Batch() { ++PerGame<Catalog>()._openBatches; }

// Calls run in booking order. `Fields::Load` books an object after reading its fields, so whatever
// was loaded on the way comes first.
Catalog::Batch::~Batch() {
    Catalog& catalog = PerGame<Catalog>();
    if (--catalog._openBatches > 0) return;
    // Emptying the list first keeps this loop valid. The count is already 0, so an `OnLoaded` that
    // loads something opens a new outermost batch, which books into the fresh list and runs it at
    // once.
    for (const Booking& booking : std::exchange(catalog._bookings, {})) {
        if (!booking.object) continue;
        Fields fields(booking.node, *booking.errors, booking.owner);
        // An exception leaving a destructor would end the program, so it becomes an error at the
        // object's node.
        try {
            booking.object->OnLoaded(fields);
        } catch (const std::exception& failure) {
            // After an earlier error this only says that a refused field is missing.
            if (!booking.errors->Any()) fields.Error(failure.what());
        }
    }
}

void Catalog::Batch::Book(Described& object, const DataNode& node, DataErrors& errors, SceneObject* owner) {
    PerGame<Catalog>()._bookings.push_back({object, node, &errors, owner});
}

Catalog::Catalog() = default;
Catalog::~Catalog() = default;

void Catalog::Open(const std::filesystem::path& folder) {
    _folder = std::make_shared<const std::string>(folder);
    std::error_code failure;
    for (std::filesystem::recursive_directory_iterator each(folder, failure), end; each != end;
         each.increment(failure)) {
        if (each->path().extension() != ".yaml") continue;
        // Below the folder "data", "data/rarities/common.yaml" becomes "rarities/common".
        const std::string name = each->path().lexically_relative(folder).replace_extension().generic_string();
        _files[name] = std::make_unique<File>(File{name, each->path(), each->path().lexically_normal()});
    }
    if (failure) _errors.Add({.file = _folder, .line = 1}, failure.message());

    for (const auto& [prefix, read] : PerGame<Types>().DocumentReaders()) {
        std::vector<Document> documents;
        for (const std::string& name : Names(prefix)) {
            File& file = *_files[name];
            file.isDocument = true;
            documents.push_back({name, *Tree(file)});
        }
        read(documents, _errors);
    }
}

void Catalog::AddFile(const std::string& name, std::string_view yaml) {
    _files[name] = std::make_unique<File>(File{.name = name, .tree = ParseYaml(yaml, name + ".yaml", _errors)});
}

// Expanding comes first because `Inherit` marks files as inherited while others expand. In a
// single pass "a" would be loaded on its own before "b" had a chance to extend it.
void Catalog::LoadAll() {
    for (const auto& [name, file] : _files) {
        if (!file->isDocument) Expand(*file);
    }
    for (const auto& [name, file] : _files) {
        if (file->IsScene()) {
            file->scene = Build(*file);
        } else if (!file->isDocument && !file->isInherited) {
            Load(*file);
        }
    }
    CheckOpenedFiles();
}

// Nothing in the data refers to these, so a missing or mistaken one would show only when the game opens it.
void Catalog::CheckOpenedFiles() {
    for (const auto& [name, wanted] : PerGame<Types>().OpenedFiles()) {
        if (Get(name, wanted)) continue;
        const auto found = _files.find(name);
        const DataNode where = found != _files.end() && found->second->tree ? found->second->tree->Scalar("")
                                                                            : DataNode{.file = _folder, .line = 1};
        _errors.Add(where, fmt::format("the game opens '{}', which must hold a {}", name, TypeName(*wanted.type)));
    }
}

std::vector<std::string> Catalog::Names(std::string_view prefix) const {
    std::vector<std::string> names;
    for (auto each = _files.lower_bound(prefix); each != _files.end() && each->first.starts_with(prefix); ++each) {
        names.push_back(each->first);
    }
    return names;
}

void Catalog::Discard() { _files.clear(); }

// A name that does not resolve gives null without a report, but mistakes inside a file loaded on
// the way still reach `_errors`.
Object* Catalog::Get(std::string_view name, WantedType wanted) {
    DataErrors ignored;
    return ResolveReference(DataNode().Scalar(name), nullptr, wanted, ignored);
}

bool Catalog::HasScene(std::string_view name) const { return _files.contains(fmt::format("{}{}", SceneFolder, name)); }

// Moving the kept scene out leaves null behind, so the next call builds new objects from the
// cached blueprint.
std::unique_ptr<SceneObject> Catalog::BuildScene(std::string_view name) {
    const auto found = _files.find(fmt::format("{}{}", SceneFolder, name));
    if (found == _files.end()) return nullptr;
    File& file = *found->second;
    return file.scene ? std::move(file.scene) : Build(file);
}

Object* Catalog::Load(const DataNode& name, DataErrors& errors) {
    File* file = Find(name, errors);
    return file ? Load(*file) : nullptr;
}

const Blueprint* Catalog::Inherit(const DataNode& name, DataErrors& errors) {
    File* file = Find(name, errors);
    if (!file) return nullptr;
    file->isInherited = true;
    // If "a" extends "b" and "b" extends "a", the second request for "a" comes while it is still
    // expanding. `Expand` would hand back its unfinished blueprint, so the circle is reported
    // here.
    if (!file->isExpanding) return &Expand(*file);
    errors.Add(name, fmt::format("'{}' extends or nests itself", name.text));
    return nullptr;
}

Catalog::File* Catalog::Find(const DataNode& name, DataErrors& errors) {
    const auto found = _files.find(name.text);
    if (found != _files.end() && !found->second->isDocument) return found->second.get();
    errors.Add(name, fmt::format("there is no data file '{}'", name.text));
    return nullptr;
}

const DataNode::Ptr& Catalog::Tree(File& file) {
    if (!file.tree) file.tree = ReadYaml(file.path, file.shownAs, _errors);
    return file.tree;
}

const Blueprint& Catalog::Expand(File& file) {
    if (file.blueprint) return *file.blueprint;
    file.blueprint = std::make_unique<Blueprint>();
    Blueprint& blueprint = *file.blueprint;
    // "rarities/common" gives "common". Without a slash, `npos` plus 1 wraps to 0 and the whole
    // name is kept.
    blueprint.name = file.name.substr(file.name.rfind('/') + 1);
    file.isExpanding = true;
    blueprint.Apply(Tree(file), _errors);
    file.isExpanding = false;
    blueprint.rootOf.push_back(file.tree->file);

    if (file.IsScene() && !blueprint.pieces.empty()) _errors.Add(*file.tree, "a scene holds only 'children'");
    if (blueprint.IsAsset()) {
        // No placement key has been asked for, so `Finish` reports each one as unknown.
        Fields(*blueprint.placement, _errors).Finish();
        if (!blueprint.children.empty()) _errors.Add(*file.tree, "an asset has no children");
    }
    return blueprint;
}

// The object is stored before its fields are read, so that files may refer to each other in a circle.
Object* Catalog::Load(File& file) {
    // If "a" refers to "b" and "b" to "a", the inner request for "a" returns here while its fields
    // are still being read.
    if (file.loaded) return file.loaded.get();
    const Blueprint& blueprint = Expand(file);
    if (blueprint.IsAsset()) {
        auto* asset = static_cast<Asset*>(blueprint.pieces.front().type->create());
        file.loaded.reset(asset);
        asset->_assetName = file.name;
        Fields(*blueprint.pieces.front().fields, _errors).Load(*asset);
    } else {
        SceneObject* object = blueprint.Create().release();
        file.loaded.reset(object);
        object->_template = object;
        Blueprint::Fill(*object, _errors);
    }
    return file.loaded.get();
}

std::unique_ptr<SceneObject> Catalog::Build(File& file) {
    std::unique_ptr<SceneObject> root = Expand(file).Create();
    Blueprint::Fill(*root, _errors);
    return root;
}

}  // namespace Engine
