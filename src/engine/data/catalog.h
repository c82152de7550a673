#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/data/fields.h"

namespace Engine {

struct Blueprint;

/// The designer data: it owns every asset and template, and builds scenes. A file's name is its path below the data
/// folder without ".yaml".
class Catalog {
public:
    /// Holds back `OnLoaded` until the outermost batch ends, when every field within reach is set.
    class Batch {
    public:
        Batch();
        Batch(const Batch&) = delete;
        ~Batch();

        void Book(Described& object, const DataNode& node, DataErrors& errors, SceneObject* owner);
    };

    Catalog();
    ~Catalog();

    /// Lists the folder's files and reads its documents. The others load when they are first asked for.
    void Open(const std::filesystem::path& folder);

    /// Adds or replaces a file that exists only in memory.
    void AddFile(const std::string& name, std::string_view yaml);

    /// Loads and checks every file. One that others extend or nest is checked as a part of those. So is each file that
    /// code opens by name (`Types::Opens`).
    void LoadAll();

    DataErrors& Errors() { return _errors; }

    /// The names of the files that start with `prefix`, sorted.
    std::vector<std::string> Names(std::string_view prefix) const;

    /// The asset called `name`, or that template's object or component; none when it is no such thing.
    template <class T>
    Ref<T> Get(std::string_view name) {
        return dynamic_cast<T*>(Get(name, WantedType::Of<T>()));
    }

    bool HasScene(std::string_view name) const;

    /// A scene's objects, asleep, as the children of the object returned. Null when there is no such scene.
    std::unique_ptr<SceneObject> BuildScene(std::string_view name);

    /// The asset or the template's object that `name` refers to; null, and reported, when there is none.
    Object* Load(const DataNode& name, DataErrors& errors);

    /// The blueprint that `name` refers to, for another to extend.
    const Blueprint* Inherit(const DataNode& name, DataErrors& errors);

private:
    friend class Runtime;

    struct File;
    struct Booking;

    void Discard();
    void CheckOpenedFiles();
    Object* Get(std::string_view name, WantedType wanted);
    File* Find(const DataNode& name, DataErrors& errors);
    const DataNode::Ptr& Tree(File& file);
    const Blueprint& Expand(File& file);
    Object* Load(File& file);
    std::unique_ptr<SceneObject> Build(File& file);

    DataErrors _errors;
    /// The data folder, as errors call it.
    DataNode::File _folder;
    std::map<std::string, std::unique_ptr<File>, std::less<>> _files;
    std::vector<Booking> _bookings;
    int _openBatches = 0;
};

}  // namespace Engine
