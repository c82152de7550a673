#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/tweens/tween.h"
#include "framework/korvane.h"

namespace Engine {
class SpriteRenderer;
}

namespace Korvane {

/// Blends its `spriteRenderers` towards a flat colour and back, within `flashTime` seconds of game time.
class FlashOnHit2D final : public Component {
public:
    void Describe(Fields& f) override;

    /// Ignored while a flash runs.
    void Flash(Color color);
    void Flash() { Flash(Color()); }

    /// Ends the flash at once.
    void Reset();

private:
    void OnEnable() override { Reset(); }

    void Show(Color color, float whiteness);

    float _flashTime = 0.15f;
    float _whitenessOnHit = 1;
    std::vector<Ref<SpriteRenderer>> _spriteRenderers;
    Tween _flash;
};

}  // namespace Korvane
