#pragma once

#include "engine/scene/component.h"
#include "framework/korvane.h"

namespace Engine {
class Body;
}

namespace Korvane {

/// Rides the rail straight above the `hoist`, which leaves it when the claw goes down.
class ClawTrolley final : public Component {
public:
    void Describe(Fields& f) override;

private:
    void OnLateUpdate() override;

    Ref<Body> _hoist;
};

}  // namespace Korvane
