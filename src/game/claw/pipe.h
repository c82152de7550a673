#pragma once

#include <functional>
#include <vector>

#include "engine/physics/contact_listener.h"
#include "engine/scene/component.h"
#include "framework/korvane.h"

namespace Korvane {

class Pipe;

/// Something that can ride a `Pipe`. The pipe finds it beside the body that touches its trigger.
class IPipeUser {
public:
    using AddCallback = std::function<void(Ref<IPipeUser>)>;

    /// The object that the pipe adopts and moves.
    virtual SceneObject& Transform() = 0;

    /// It touched the pipe's trigger. To ride, it calls `onAdd` with itself.
    virtual void OnEnter(Pipe& pipe, const AddCallback& onAdd) = 0;

    /// It was placed on the first slot.
    virtual void OnStartMoving() = 0;

    /// It has to wait. Called at every frame of the wait.
    virtual void Stop() = 0;

    /// It starts a hop.
    virtual void Move() = 0;

    /// It left the last slot, and is on its own from here.
    virtual void OnExit() = 0;

protected:
    ~IPipeUser() = default;
};

/// Carries caught items from the tank's outlet to the hero, one slot at a time.
///
/// Each point of `path` is a slot for one rider. A pause holds the exit only: riders still enter and close up.
class Pipe final : public Component, public ContactListener {
public:
    void Describe(Fields& f) override;

    void Add(Ref<IPipeUser> user);

    /// Unpausing lets the rider at the exit go at once, which with `pauseOnExit` pauses the pipe again.
    void SetPause(bool value);

    /// Forgets every rider. Putting them away is up to their owner.
    void Clear();

private:
    struct Point {
        /// Seconds spent on the hop that ends here.
        float Time = 0;
        Ref<IPipeUser> Content;
    };

    void OnWake() override;
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;

    /// Moves the rider of a slot along its hop; true once it is there.
    bool Advance(int slot);
    void LaunchEnter();
    void LaunchExit();

    float _timeBetweenPoints = 0.1f;
    bool _pauseOnExit = false;
    std::vector<Vec2> _path;
    /// For the pipe's sounds.
    Event<> _onRiderEntered;
    Event<> _onRiderLeft;

    std::vector<Ref<IPipeUser>> _entryQueue;
    std::vector<Point> _points;
    bool _pause = false;
    int _lastIndex = -1;
};

}  // namespace Korvane
