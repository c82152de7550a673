/*
 * Turns a sprite's size settings into a frame in metres around its pivot, and picks the painter
 * call that fills it. Draw() and LocalBounds() share Frame() and Flip(), so the bounds match what
 * is drawn.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/data/fields.h"
#include "engine/render/painter.h"

namespace Engine {

void SpriteRenderer::Describe(Fields& f) {
    DescribeLook(f);
    f("width", _width, NonNegative);
    f("size", size);
    f("tiled", _tiled);
    f("scroll", scroll);
    f("flipX", flipX);
    f("flipY", flipY);
    f("additive", _additive);
}

// Apart from Describe() because Puppet reads only these keys.
void SpriteRenderer::DescribeLook(Fields& f) {
    TintedRenderer::Describe(f);
    f("sprite", _sprite);
    f("flash", flash, Between(0, 1));
    f("flashColor", flashColor);
}

void SpriteRenderer::Draw(Painter& painter) const {
    painter.SetTransform(Owner().DrawTransform() * Flip());
    painter.Flash(flashColor, flash);
    painter.SetAdditive(_additive);
    if (_tiled) {
        painter.DrawTiled(_sprite, Frame(), _sprite.Size() * Unit(), scroll, color);
    } else if (size) {
        painter.DrawSliced(_sprite, Frame(), color, Unit());
    } else {
        painter.Draw(_sprite, Frame(), color);
    }
}

Rect SpriteRenderer::LocalBounds() const { return Flip().Bounds(Frame()); }

// A `width` of 0.9 on a sprite 180 units wide gives 0.005. An empty sprite has no width to divide
// by and takes the natural scale.
float SpriteRenderer::Unit() const { return _sprite && _width > 0 ? _width / _sprite.Size().x : 1 / PixelsPerMetre; }

Rect SpriteRenderer::Frame() const {
    const Vec2 extent = size.value_or(_sprite.Size() * Unit());
    return {-_sprite.Pivot() * extent, extent - _sprite.Pivot() * extent};
}

// Mirrors about the object's origin, which is the pivot.
Affine SpriteRenderer::Flip() const { return {{flipX ? -1.0f : 1.0f, 0}, {0, flipY ? -1.0f : 1.0f}}; }

}  // namespace Engine
