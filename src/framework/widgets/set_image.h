#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "framework/korvane.h"

namespace Engine {
class Image;
}

namespace Korvane {

/// Lets bindings change the sprite and the colour of `image`.
class SetImage final : public Component {
public:
    void Describe(Fields& f) override;

    void Set(Sprite sprite);
    void Set(Color color);

private:
    Ref<Image> _image;
};

}  // namespace Korvane
