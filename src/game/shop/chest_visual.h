#pragma once

#include "engine/scene/component.h"
#include "framework/korvane.h"

namespace Engine {
class Animator;
}

namespace Korvane {

/// The chest that is shown opening. Its animator hears the triggers "Open" and "Skip".
class ChestVisual final : public Component {
public:
    void Describe(Fields& f) override;

    void Open();
    void Skip();

private:
    void OnEnable() override;

    Ref<Animator> _animator;
};

}  // namespace Korvane
