/*
 * Looks drawings up in the game's ArtLibrary and reads their properties through a bare pointer.
 * The accessors go through Source(), which gives an empty sprite a blank drawing, so callers may
 * ask it anything without a test.
 */
#include "engine/render/sprite.h"

#include "engine/core/per_game.h"
#include "engine/data/fields.h"
#include "engine/render/drawing.h"

namespace Engine {

Sprite Sprite::Find(std::string_view name, std::string* problem) {
    std::string ignored;
    return Sprite(PerGame<ArtLibrary>().Find(name, problem ? *problem : ignored));
}

void Sprite::Read(Fields& fields, const DataNode& node) {
    *this = {};
    // A missing node leaves the sprite empty without an error.
    if (node.kind == DataNode::Kind::None || !fields.Expect(node, DataNode::Kind::Scalar)) return;
    std::string problem;
    *this = Find(node.text, &problem);
    if (!*this) fields.Error(node, problem);
}

const std::string& Sprite::Name() const { return Source().name; }
Vec2 Sprite::Size() const { return Source().size; }
Vec2 Sprite::Pivot() const { return Source().pivot; }
// A width of 200 with a pivot at 0.25 runs from -50 to 150.
Rect Sprite::Frame() const { return {-Pivot() * Size(), Size() - Pivot() * Size()}; }
SliceBorders Sprite::Borders() const { return Source().borders; }
float Sprite::Detail() const { return Source().detail; }
std::span<const ShapePart> Sprite::Shape() const { return Source().shape; }
std::span<const Sprite> Sprite::Pieces() const { return Source().pieces; }

const Drawing& Sprite::Source() const {
    // Static because accessors hand out references and spans into it.
    static const Drawing nothing;
    return _drawing ? *_drawing : nothing;
}

}  // namespace Engine
