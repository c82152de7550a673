#pragma once

#include "engine/scene/component.h"
#include "framework/korvane.h"

namespace Korvane {

/// Tells data's bindings whose turn has begun: a hero's, or anyone else's.
class OnTurnChanged final : public Component {
public:
    void Describe(Fields& f) override;

    Event<> onAllyTurn;
    Event<> onEnemyTurn;

private:
    void OnWake() override;
};

}  // namespace Korvane
