#pragma once

#include "engine/scene/component.h"
#include "framework/korvane.h"

namespace Korvane {

/// Returns its object to the pool `lifeTime` seconds of game time after it is enabled.
class TimedDespawn final : public Component {
public:
    void Describe(Fields& f) override;

private:
    void OnEnable() override { StartRoutine(Despawn()); }
    Routine Despawn();

    float _lifeTime = 0;
};

/// Lets its object survive scene loads.
class DDOL final : public Component {
    void OnWake() override { Owner().KeepAcrossScenes(); }
};

/// When enabled, hides `gameObject` and shows it after `delay` seconds of real time.
class ActivateAfterDelay final : public Component {
public:
    void Describe(Fields& f) override;

private:
    void OnEnable() override { StartRoutine(Activate()); }
    Routine Activate();

    Ref<SceneObject> _gameObject;
    float _delay = 0;
};

/// Hides its object `timeToDeactivate` seconds of real time after it is enabled.
class DeactivateAfterTime final : public Component {
public:
    void Describe(Fields& f) override;

    float timeToDeactivate = 0;

private:
    void OnEnable() override { StartRoutine(Deactivate()); }
    Routine Deactivate();
};

}  // namespace Korvane
