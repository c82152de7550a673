/*
 * Moves riders along the path with a timer for each slot. A rider waits in `_entryQueue` until the
 * first slot is free, hops on whenever the next slot is empty, and leaves through `LaunchExit`.
 * `_points` runs parallel to `_path`, so one index serves both. `OnWake` has to size it before
 * riders can start; until then `Add` only queues them.
 */
#include "game/claw/pipe.h"

#include "engine/core/collections.h"
#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/physics/collider.h"

namespace Korvane {

void Pipe::Describe(Fields& f) {
    f("timeBetweenPoints", _timeBetweenPoints, Positive);
    f("pauseOnExit", _pauseOnExit);
    f("path", _path, NotEmpty);
    f("onRiderEntered", _onRiderEntered);
    f("onRiderLeft", _onRiderLeft);
}

void Pipe::Add(Ref<IPipeUser> user) {
    // `LaunchEnter` and `Advance` set local positions, so the rider has to be a child of the pipe
    // first.
    user->Transform().SetParent(&Owner());
    _entryQueue.push_back(user);
    LaunchEnter();
}

void Pipe::SetPause(bool value) {
    // Only a change from paused to running gets past this line. The exit then goes first because,
    // in a pipe of one slot, it frees the place that `LaunchEnter` needs.
    if (std::exchange(_pause, value) == value || value) return;
    LaunchExit();
    LaunchEnter();
}

void Pipe::Clear() {
    _entryQueue.clear();
    for (Point& point : _points) point.Content = nullptr;
}

void Pipe::OnWake() {
    _points.resize(_path.size());
    _lastIndex = Count(_points) - 1;
}

// From the exit backwards, so that a rider that hops is not advanced again in the same frame.
void Pipe::OnUpdate() {
    for (int slot = _lastIndex; slot >= 0; --slot) {
        const Ref<IPipeUser> rider = _points[slot].Content;
        if (!rider || !Advance(slot)) continue;

        if (slot == _lastIndex) {
            rider->Stop();
            LaunchExit();
        } else if (_points[slot + 1].Content) {
            rider->Stop();
        } else {
            rider->Move();
            _points[slot + 1] = {0, rider};
            _points[slot] = {};
        }
        if (slot == 0) LaunchEnter();
    }
}

void Pipe::OnTriggerEnter(Collider& other) {
    const Ref<IPipeUser> user = other.GetOnBody<IPipeUser>();
    if (!user || Contains(_entryQueue, user)) return;
    user->OnEnter(*this, std::bind_front(&Pipe::Add, this));
}

bool Pipe::Advance(int slot) {
    Point& point = _points[slot];
    // Time beyond the end of a hop is dropped: at 0.1 s per hop and 0.04 s per frame, a hop takes
    // three frames. The cap also holds a blocked rider at progress 1, so it tries again at every
    // frame.
    point.Time = std::min(point.Time + Time::Delta(), _timeBetweenPoints);
    const float progress = point.Time / _timeBetweenPoints;
    const Vec2 from = _path[std::max(slot - 1, 0)];
    point.Content->Transform().SetLocalPosition(progress < 1 ? Lerp(from, _path[slot], progress) : _path[slot]);
    return progress >= 1;
}

void Pipe::LaunchEnter() {
    // The front entry is used unchecked below, so null entries have to go first.
    std::erase(_entryQueue, nullptr);
    if (_entryQueue.empty() || _points.empty() || _points.front().Content) return;
    const Ref<IPipeUser> rider = _entryQueue.front();
    _entryQueue.erase(_entryQueue.begin());
    _points.front() = {0, rider};
    rider->Transform().SetLocalPosition(_path.front());
    rider->OnStartMoving();
    rider->Move();
    _onRiderEntered.Raise();
}

void Pipe::LaunchExit() {
    if (_pause || _points.empty() || !_points.back().Content) return;
    const Ref<IPipeUser> rider = std::exchange(_points.back(), {}).Content;
    // Set before the callbacks, so that a `SetPause(false)` made from one of them is not
    // overwritten.
    _pause = _pauseOnExit;
    rider->OnExit();
    _onRiderLeft.Raise();
}

}  // namespace Korvane
