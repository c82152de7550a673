#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace Engine {

/// Where a new instance goes: in world space, and as its template has it where nothing is said.
struct SpawnPose {
    std::optional<Vec2> position;
    std::optional<float> rotation;
};

/// The objects in play, and the order in which their components start, update and end.
class Scene {
public:
    /// The progress at which a background load is ready and waits to be activated.
    static constexpr float ReadyProgress = 0.9f;

    Scene();
    ~Scene();

    /// The unnamed parent of the top objects.
    SceneObject& Root() const { return *_root; }

    /// The name of the scene last loaded.
    const std::string& Name() const { return _name; }

    /// Replaces the objects with those of data/scenes/`name`. Not for use during a frame.
    void Load(const std::string& name);

    /// Prepares a scene over the next frames. It replaces this one at the end of a frame, once allowed to.
    void LoadInBackground(const std::string& name);
    void AllowActivation();

    /// From 0 to `ReadyProgress` while a background load is under way; 1 when none is.
    float LoadProgress() const;

    /// Work to spread over a background load, such as drawing sprites ahead of their use. Each call does a slice for
    /// the objects given and returns how much is done, from 0 to 1.
    void SetWarmUp(std::function<float(const SceneObject&)> warmUp) { _warmUp = std::move(warmUp); }

    /// Builds a copy of the template `original`, or of the one that `original` is an instance of.
    SceneObject& Instantiate(const SceneObject& original, SceneObject* parent, const SpawnPose& pose);

    /// Whether the game is shutting down. Nothing wakes any more.
    bool IsClosing() const { return _root->_isDying; }

    int ObjectCount() const;

private:
    friend class Component;
    friend class Pool;
    friend class Runtime;
    friend class SceneObject;

    struct BackgroundLoad {
        std::string name;
        std::unique_ptr<SceneObject> objects;
        float progress = 0;
        bool mayActivate = false;
    };

    struct UpdateList {
        std::vector<Ref<Component>> sorted;
        std::vector<Ref<Component>> joined;
    };

    void RunStarts();
    void RunFixedUpdates() { Run(Component::FixedPhase, &Component::OnFixedUpdate); }
    void RunUpdates() { Run(Component::UpdatePhase, &Component::OnUpdate); }
    void RunLateUpdates() { Run(Component::LatePhase, &Component::OnLateUpdate); }
    void DestroyDoomed();
    void AdvanceBackgroundLoad();
    void NotifyPause(bool paused);
    void Close();
    void Discard();

    void Enlist(Component& component);
    void Run(Component::FramePhase phase, void (Component::*update)());
    void Activate(std::string name, std::unique_ptr<SceneObject> objects);
    static std::unique_ptr<SceneObject> Build(const std::string& name);
    static void Place(SceneObject& object, const SpawnPose& pose);
    static void End(const std::vector<SceneObject*>& objects);
    static std::vector<Ref<Component>> WokenComponents(const std::vector<SceneObject*>& objects);
    static bool RunsBefore(const Ref<Component>& a, const Ref<Component>& b);

    std::unique_ptr<SceneObject> _root;
    std::string _name;
    std::optional<BackgroundLoad> _load;
    std::function<float(const SceneObject&)> _warmUp;
    std::vector<Ref<Component>> _pendingStarts;
    UpdateList _updates[Component::PhaseCount];
    std::vector<Ref<SceneObject>> _doomed;
    int64_t _nextSerial = 0;
};

namespace Detail {

inline SceneObject& ObjectOf(SceneObject& object) { return object; }
inline SceneObject& ObjectOf(const Component& component) { return component.Owner(); }

/// The part of `copy` that matches `original`, which is a template's object or one of its components.
inline SceneObject* Counterpart(const SceneObject&, SceneObject& copy) { return &copy; }
Component* Counterpart(const Component& original, SceneObject& copy);

SceneObject& Instantiate(const SceneObject& original, SceneObject* parent, const SpawnPose& pose);

}  // namespace Detail

/// Makes a new instance of a template, given by its object or one of its components, and returns the same part of it.
/// The instance has woken and is enabled when this returns, if it and `parent` are active.
template <class T>
Ref<T> Instantiate(Ref<T> original, SceneObject* parent = nullptr, const SpawnPose& pose = {}) {
    SceneObject& copy = Detail::Instantiate(Detail::ObjectOf(*original), parent, pose);
    return static_cast<T*>(Detail::Counterpart(*original, copy));
}

}  // namespace Engine
