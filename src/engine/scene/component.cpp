/*
 * Turns the enabled flag, the waking state and the object's activity into calls of OnWake,
 * OnEnable and OnDisable. Wake has to run before RefreshEnabled can make a component live.
 * Routines go to the game's Scheduler, and their handles stay here so that they can be stopped
 * together.
 */
#include "engine/scene/component.h"

#include "engine/core/check.h"
#include "engine/core/collections.h"
#include "engine/core/per_game.h"
#include "engine/routines/scheduler.h"
#include "engine/scene/scene.h"

namespace Engine {

void Component::SetEnabled(bool enabled) {
    _isEnabled = enabled;
    RefreshEnabled();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!_owner->IsActive()) return {};
    std::erase_if(_routines, [](const RoutineHandle& each) { return !each.IsRunning(); });
    return PerGame<Scheduler>().Start(std::move(routine), typeid(*this), _routines);
}

void Component::StopAllRoutines() {
    for (const RoutineHandle& routine : _routines) routine.Stop();
    _routines.clear();
}

// Compares execution order alone and keeps ties as passed in, so hierarchy order survives among
// equals.
void Component::SortByOrder(std::vector<Ref<Component>>& components) {
    const auto inOrder = ByKey([](const Ref<Component>& component) { return component->_runningRank.first; });
    if (!std::is_sorted(components.begin(), components.end(), inOrder)) {
        std::stable_sort(components.begin(), components.end(), inOrder);
    }
}

void Component::Wake() {
    if (_hasWoken || !_owner->IsActive()) return;
    _hasWoken = _isWaking = true;
    Guarded(*this, [this] { OnWake(); });
    _isWaking = false;
}

// Acts only when the combined state changes. During OnWake, SetEnabled merely stores its flag, and
// a later call here applies it.
void Component::RefreshEnabled() {
    const bool live = _isEnabled && _hasWoken && !_isWaking && _owner->IsActive();
    if (std::exchange(_isLive, live) == live) return;
    if (live) PerGame<Scene>().Enlist(*this);
    Guarded(*this, [&] { live ? OnEnable() : OnDisable(); });
}

}  // namespace Engine
