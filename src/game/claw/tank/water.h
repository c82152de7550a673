#pragma once

#include "engine/core/collections.h"
#include "engine/physics/contact_listener.h"
#include "engine/scene/component.h"
#include "engine/tweens/tween.h"
#include "framework/korvane.h"

namespace Engine {
class SpriteRenderer;
}

namespace Korvane {

class MoxItem;

/// A pool that is filled at once and drained in `turnDuration` steps. The height of `root` shows its level.
class Water final : public Component, public ContactListener {
public:
    /// What the water looks like, and what it does to the items in it.
    struct State_s {
        void Describe(Fields& f);

        Engine::Color Color;
        Event<Ref<MoxItem>> onItemTouch;
    };

    void Describe(Fields& f) override;

    /// The items that are already in the water touch the new state.
    void SetState(const State_s& state);

    /// True from a filling until it has drained.
    bool IsActive() const { return _active; }

    /// The level, from 0 to 1.
    float GetScale() const;

    /// Gives the seconds that the filling takes.
    float FillUp();

    /// Drains one step. The last one also brings back `defaultState`.
    void FillDown();

private:
    void OnStart() override { SetState(_defaultState); }
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    Tween MoveLevel(float seconds);
    void OnDrained();

    Ref<SceneObject> _root;
    Ref<SpriteRenderer> _renderer;
    int _turnDuration = 1;
    State_s _defaultState;

    State_s _state;
    int _current = 0;
    bool _active = false;
    OrderedSet<Ref<MoxItem>> _items;
};

}  // namespace Korvane
