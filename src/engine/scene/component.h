#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/data/described.h"
#include "engine/routines/routine.h"
#include "engine/scene/scene_object.h"

namespace Engine {

/// A behaviour on a scene object, which owns it. Its methods may be called before it has woken, and on a template.
///
/// When several objects become active together they all wake, and then they are all enabled: by execution order, then
/// parents before children, then as written. Data can switch one off with `enabled: false`; it still wakes.
class Component : public Described {
public:
    Component() = default;
    Component(const Component&) = delete;

    SceneObject& Owner() const { return *_owner; }

    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool enabled);

    /// Between `OnEnable` and `OnDisable`.
    bool IsLive() const { return _isLive; }

    /// Runs `routine` to its first wait. It stops when the object is deactivated, and does not start while it is.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

protected:
    /// Once, when its object first becomes active.
    virtual void OnWake() {}
    virtual void OnEnable() {}
    /// Once, before its first update.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Only if it ever woke. Everything destroyed with it is still readable.
    virtual void OnDestroy() {}

    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    /// The pool is about to reuse its object, whose pose is already set.
    virtual void OnRespawn() {}

    // These four reach live components only. They come in the middle of a change: take note, and act later.

    /// The world pose differs from when it was last read. Needs `SceneObject::WatchPose`.
    virtual void OnMoved() {}
    virtual void OnResized() {}
    /// A child was added, removed, reordered, resized, shown or hidden.
    virtual void OnChildrenChanged() {}
    /// Its object, or one above it, has a new parent.
    virtual void OnReparented() {}

private:
    friend class Pool;
    friend class Scene;
    friend class SceneObject;
    friend struct Blueprint;

    enum FramePhase { FixedPhase, UpdatePhase, LatePhase, PhaseCount };

    /// Execution order, then the order of creation.
    using RunningRank = std::pair<int, int64_t>;

    // Override these, but do not call them: each takes a component that has no use for it off the frame's list.
    virtual void OnFixedUpdate() { _ignores[FixedPhase] = true; }
    virtual void OnUpdate() { _ignores[UpdatePhase] = true; }
    virtual void OnLateUpdate() { _ignores[LatePhase] = true; }

    static void SortByOrder(std::vector<Ref<Component>>& components);
    void Wake();
    void RefreshEnabled();

    SceneObject* _owner = nullptr;
    RunningRank _runningRank;
    std::vector<RoutineHandle> _routines;
    bool _isEnabled = true;
    bool _isLive = false;
    bool _hasWoken = false;
    bool _isWaking = false;
    bool _hasStarted = false;
    bool _ignores[PhaseCount] = {};
    bool _isListed[PhaseCount] = {};
};

}  // namespace Engine
