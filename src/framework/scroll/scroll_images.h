#pragma once

#include "engine/scene/component.h"
#include "framework/korvane.h"

namespace Engine {
class Image;
}

namespace Korvane {

/// Slides the pattern of `rawImage`, an image with `mode: Tile`, to the left by `scrollSpeed` tiles a second of game
/// time. The image keeps its own vertical offset.
class ScrollRawImage final : public Component {
public:
    void Describe(Fields& f) override;

    Vec2 currentOffset;

private:
    void OnStart() override;
    void OnUpdate() override;

    float _scrollSpeed = 1;
    Ref<Image> _rawImage;
};

/// Slides the pattern of a tiled `image` to the left by `scrollSpeed` tiles a second of game time. Other images of the
/// same sprite stay still.
class ScrollTiledImage final : public Component {
public:
    void Describe(Fields& f) override;

    float scrollSpeed = 1;
    Ref<Image> image;

private:
    void OnUpdate() override;
};

}  // namespace Korvane
