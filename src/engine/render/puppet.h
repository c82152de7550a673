#pragma once

#include <vector>

#include "engine/render/sprite_renderer.h"

namespace Engine {

/// Shows a drawing as its pieces, each a child object named by the piece's id and turning about the piece's pivot.
///
///     Puppet: {sprite: fighters/knight, order: 10}
///
/// The pieces exist from load on, for an animator to move. Data may declare a child of a piece's name, to hang things
/// on it. The puppet draws everything below its object as one picture, to which `color` and `flash` apply; the pieces
/// have the orders 0, 10, 20 and so on within it. Size and turn it by its object's scale: on a canvas, 120 is the
/// drawing's natural size. A drawing without pieces becomes the one piece "body".
class Puppet final : public SpriteRenderer {
public:
    void Describe(Fields& f) override;
    void Draw(Painter& painter) const override;
    bool DrawsSubtree() const override { return true; }

    /// Changes the drawing, and rebinds the animator on or above its object to the new rest pose. A piece that the new
    /// drawing lacks stays, showing nothing.
    void SetSprite(Sprite sprite) override;

private:
    void Assemble();
    SpriteRenderer& Piece(const std::string& id);

    std::vector<Ref<SpriteRenderer>> _pieces;
};

}  // namespace Engine
