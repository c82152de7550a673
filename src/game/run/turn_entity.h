#pragma once

#include "engine/scene/component.h"
#include "framework/korvane.h"

namespace Korvane {

/// Whoever takes turns in a battle.
class ITurnEntity {
public:
    /// Plays one turn, and calls `onComplete` once when it is over.
    virtual void PlayTurn(Callback onComplete) = 0;

    /// The turn of `entity` begins.
    virtual void WaitForTurn(Ref<ITurnEntity> entity) = 0;

    /// Stops whatever turn is under way.
    virtual void Cancel() = 0;

protected:
    ~ITurnEntity() = default;
};

/// Enrols the `ITurnEntity` of its object with the `TurnManager` for as long as it is enabled.
///
/// It holds its turn's completion until another's turn begins, and disabling it in that span completes the turn.
class TurnEntity final : public Component {
public:
    void Describe(Fields& f) override;

    void Subscribe();
    void Unsubscribe();

    void PlayTurn(Callback onComplete);
    void WaitTurn(Ref<ITurnEntity> entity);
    void Cancel();
    void Skip() { Cancel(); }

    /// Higher plays first.
    int Priority = 0;
    Ref<ITurnEntity> Entity;

private:
    void OnWake() override;
    void OnEnable() override { Subscribe(); }
    void OnDisable() override;

    Callback _onComplete;
};

}  // namespace Korvane
