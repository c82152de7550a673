#pragma once

#include <functional>
#include <vector>

#include "engine/physics/contact_listener.h"
#include "engine/scene/component.h"
#include "engine/scene/pool.h"
#include "framework/korvane.h"

namespace Engine {
class Label;
}

namespace Korvane {

class PlaySound;

/// A gate: each ball that falls into its trigger from above brings `multiplier` new balls of `ball` beside it. A ball
/// passes each gate once, and so do the balls that the gate made; a ball that has gone back to the pool is new again.
class Multiplier : public Component, public ContactListener {
public:
    void Describe(Fields& f) override;

    int Value() const { return _multiplier; }
    void Set(int multiplier);

    /// Hears each new ball.
    std::function<void(Ref<SceneObject>)> onNewBall;

protected:
    void OnWake() override { Set(_multiplier); }

private:
    void OnTriggerEnter(Collider& other) override;
    bool HasHandled(const SceneObject& object);

    Ref<SceneObject> _ball;
    int _multiplier = 1;
    Ref<Label> _text;
    Ref<PlaySound> _sfx;
    std::vector<LifeRef<SceneObject>> _objects;
};

/// A gate whose new balls join the board above it.
class PachinkoMultiplier final : public Multiplier {
private:
    void OnEnable() override;
};

/// Sets of gate values for a layout, one of which is drawn for a layout of that many gates.
class MultiplierSetupSO final : public Asset {
public:
    struct Setup_s {
        void Describe(Fields& f);

        std::vector<int> Multipliers;
    };

    void Describe(Fields& f) override;

    /// One of the sets of `count` values, drawn at random; none when there is no such set.
    std::vector<int> GetSetupFor(int count) const;

private:
    std::vector<Setup_s> _setups;
};

/// Deals a set of `setups` out to its `multipliers` in a random order when enabled. Without a set of their number the
/// gates keep their own values.
class MultiplierSpreading final : public Component {
public:
    void Describe(Fields& f) override;

private:
    void OnEnable() override;

    Ref<MultiplierSetupSO> _setups;
    std::vector<Ref<Multiplier>> _multipliers;
};

}  // namespace Korvane
