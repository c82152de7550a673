#pragma once

#include <unordered_map>
#include <vector>

#include "engine/scene/scene.h"

namespace Engine {

/// Recycles instances of templates.
///
/// An instance wakes once and is enabled at each spawn, with its parent, pose, rectangle and velocity reset and every
/// other field as it was left. While pooled it stays readable and its tweens go on.
class Pool {
public:
    /// Like `Instantiate`, but reusing a returned instance when there is one.
    template <class T>
    static Ref<T> Spawn(Ref<T> original, SceneObject* parent = nullptr, const SpawnPose& pose = {}) {
        return static_cast<T*>(Detail::Counterpart(*original, Take(Detail::ObjectOf(*original), parent, pose)));
    }

    /// Disables an instance and takes it out of its parent at once. Harmless twice. An object that is no template's
    /// instance is hidden and destroyed instead.
    static void Despawn(SceneObject& object);

    /// The same after `seconds` of game time, unless it has been returned by then.
    static void DespawnAfter(SceneObject& object, float seconds);

    /// Returns every child of `parent`.
    static void DespawnChildren(SceneObject& parent);

    /// Whether the object, or one above it, waits in the pool.
    static bool Holds(const SceneObject& object);

    /// How many objects wait in the pool, with those below them.
    static int HeldCount();

private:
    friend class Runtime;

    struct TimedReturn {
        Ref<SceneObject> object;
        int life;
        double time;
    };

    static SceneObject& Take(const SceneObject& original, SceneObject* parent, const SpawnPose& pose);
    static void Reset(SceneObject& object);
    void ReturnDue();
    SceneObject& Shelf();

    Ref<SceneObject> _shelf;
    std::unordered_map<const SceneObject*, std::vector<Ref<SceneObject>>> _free;
    std::vector<TimedReturn> _timedReturns;
};

/// A `Ref` to a pooled object, or to one of its components, that also reads as none once the object has been returned.
template <class T>
class LifeRef {
public:
    LifeRef() = default;
    LifeRef(Ref<T> target) : _target(target), _life(target ? Detail::ObjectOf(*target).Life() : 0) {}

    Ref<T> Get() const { return _target && Detail::ObjectOf(*_target).Life() == _life ? _target : Ref<T>(); }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return &*Get(); }

private:
    Ref<T> _target;
    int _life = 0;
};

}  // namespace Engine
