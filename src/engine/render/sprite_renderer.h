#pragma once

#include <optional>

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace Engine {

/// Draws a sprite in the world, with its pivot on the object.
///
///     SpriteRenderer: {sprite: items/short_sword, width: 0.9, order: 20, color: "#ffffff80", flipX: true}
///
/// It has its natural size unless given a `width` (keeping its proportions) or a `size`, in metres. A sprite with
/// borders keeps them when given a `size`; `tiled: true` repeats it over that size instead, each tile `width` wide and
/// moved on by `scroll` tiles. With a `size` and no sprite it is a plain rectangle. `additive: true` makes it glow.
class SpriteRenderer : public TintedRenderer {
public:
    void Describe(Fields& f) override;
    void Draw(Painter& painter) const override;

    Sprite CurrentSprite() const { return _sprite; }
    virtual void SetSprite(Sprite sprite) { _sprite = sprite; }

    /// What it covers, in its object's space and as an upright box in the world.
    Rect LocalBounds() const;
    Rect Bounds() const { return Owner().LocalToWorld().Bounds(LocalBounds()); }

    /// How far it is blended towards `flashColor`: 1 is a flat silhouette.
    float flash = 0;
    Color flashColor;

    std::optional<Vec2> size;
    Vec2 scroll;
    bool flipX = false;
    bool flipY = false;

protected:
    /// The keys that do not concern its size.
    void DescribeLook(Fields& f);

private:
    /// Metres to a drawing unit.
    float Unit() const;
    Rect Frame() const;
    Affine Flip() const;

    Sprite _sprite;
    float _width = 0;
    bool _tiled = false;
    bool _additive = false;
};

}  // namespace Engine
