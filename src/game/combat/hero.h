#pragma once

#include "engine/physics/contact_listener.h"
#include "game/run/turn_entity.h"

namespace Korvane {

class Character;
class ItemPopupSpawner;

/// The player's fighter. Its turn is played on the claw machine, and it plays every item that touches it.
class Hero final : public Component, public ITurnEntity, public ContactListener {
public:
    void Describe(Fields& f) override;

    Ref<Korvane::Character> Character() const { return _character; }

    void PlayTurn(Callback onComplete) override;
    void WaitForTurn(Ref<ITurnEntity>) override {}
    void Cancel() override {}

    /// Ends its turn.
    void TurnPlayed() { Call(_onComplete); }

    void RemoveFromFight();

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;

    Ref<Korvane::Character> _character;
    Ref<ItemPopupSpawner> _popup;
    Callback _onComplete;
};

}  // namespace Korvane
