#pragma once

#include "engine/scene/component.h"
#include "framework/korvane.h"

namespace Engine {
class Button;
}

namespace Korvane {

class Enemy;

/// Opens the card of `enemy` when the button `info` is tapped.
class OpenEnemyInfo final : public Component {
public:
    void Describe(Fields& f) override;

private:
    void OnWake() override;

    Ref<Enemy> _enemy;
    Ref<Button> _info;
};

}  // namespace Korvane
