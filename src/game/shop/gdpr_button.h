#pragma once

#include "engine/scene/component.h"
#include "framework/korvane.h"

namespace Engine {
class Button;
}

namespace Korvane {

/// Opens the privacy settings of the services.
class GDPRButton final : public Component {
public:
    void Describe(Fields& f) override;

private:
    void OnWake() override;

    Ref<Button> _button;
};

}  // namespace Korvane
