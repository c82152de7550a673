#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "framework/korvane.h"

namespace Engine {
class Image;
class SpriteRenderer;
}  // namespace Engine

namespace Korvane {

/// Tints an image and back again within `speed` seconds.
class FlashImage final : public Component {
public:
    void Describe(Fields& f) override;

    void Flash() { Flash(_default); }
    void Flash(Color color);

private:
    Ref<Image> _image;
    float _speed = 0.2f;
    Color _default;
};

/// Tints every sprite below it to `flashValue` and back again within `flashTime` seconds.
class FlashOnHit final : public Component {
public:
    void Describe(Fields& f) override;

    void Flash();

    Color flashValue;
    float flashTime = 0.2f;

private:
    void OnWake() override;
    void OnDisable() override;

    std::vector<Ref<SpriteRenderer>> _renderers;
};

}  // namespace Korvane
