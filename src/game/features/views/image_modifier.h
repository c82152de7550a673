#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "framework/korvane.h"

namespace Korvane::Features {

/// Stands for `Image`, so that code can recolour it or give it another sprite: the icon that flies to an opened
/// feature.
class ImageModifier final : public Component {
public:
    void Describe(Fields& f) override;

    Engine::Color Color() const { return Image->color; }
    void SetColor(Engine::Color color) { Image->color = color; }

    Engine::Sprite Sprite() const { return Image->Sprite(); }
    void SetSprite(Engine::Sprite sprite) { Image->SetSprite(sprite); }

    Ref<Engine::Image> Image;
};

}  // namespace Korvane::Features
