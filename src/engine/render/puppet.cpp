/*
 * Builds a tree of child objects from a drawing's pieces. Loading and SetSprite() both end in
 * Assemble(), which blanks and flattens the old pieces, gives each part a renderer through
 * Piece(), then links and places them. Draw() sets tint and flash, and DrawSubtree() draws the
 * pieces.
 */
#include "engine/render/puppet.h"

#include "engine/animation/animator.h"
#include "engine/render/drawing.h"
#include "engine/render/painter.h"

namespace Engine {

namespace {

constexpr int OrderStep = 10;

}  // namespace

void Puppet::Describe(Fields& f) {
    DescribeLook(f);
    Assemble();
}

void Puppet::Draw(Painter& painter) const {
    painter.Tint(color);
    painter.Flash(flashColor, flash);
    DrawSubtree(painter);
}

void Puppet::SetSprite(Sprite sprite) {
    if (sprite == CurrentSprite()) return;
    if (const Ref<Animator> animator = Owner().GetInParents<Animator>()) animator->Rebind();
    SpriteRenderer::SetSprite(sprite);
    Assemble();
}

void Puppet::Assemble() {
    const Sprite sprite = CurrentSprite();
    // A piece may be gone since the last call, and the loop below and Piece() dereference entries
    // untested.
    std::erase(_pieces, nullptr);
    for (SpriteRenderer* piece : _pieces) {
        piece->SetSprite({});
        piece->Owner().SetParent(&Owner(), SceneObject::Keep::LocalPose);
    }
    if (!sprite) return;

    const std::span<const Sprite> parts =
        sprite.Pieces().empty() ? std::span<const Sprite>(&sprite, 1) : sprite.Pieces();
    const auto idOf = [](Sprite part) { return part.Source().id.empty() ? "body" : part.Source().id; };
    for (int index = 0; const Sprite part : parts) {
        SpriteRenderer& piece = Piece(idOf(part));
        piece.SetSprite(part);
        piece.order = OrderStep * index++;
    }
    // A second pass, because a part may name a parent that comes later in the list, and the
    // placing below needs that parent's new pivot.
    for (const Sprite part : parts) {
        const std::string& parentId = part.Source().parentId;
        const SpriteRenderer& parent = parentId.empty() ? *this : Piece(parentId);
        SceneObject& object = Piece(idOf(part)).Owner();
        object.SetParent(&parent.Owner(), SceneObject::Keep::LocalPose);
        // Pivots are fractions of the whole drawing. In one 240 units wide, a pivot at 0.75 under
        // a parent's at 0.5 lies 0.25 * 240 / 120 = 0.5 metres to the right.
        object.SetLocalPosition((part.Pivot() - parent.CurrentSprite().Pivot()) * sprite.Size() / PixelsPerMetre);
        object.SetLocalRotation(0);
        object.SetLocalScale(1);
    }
}

SpriteRenderer& Puppet::Piece(const std::string& id) {
    const auto known = std::find_if(_pieces.begin(), _pieces.end(),
                                    [&](const SpriteRenderer* piece) { return piece->Owner().Name() == id; });
    if (known != _pieces.end()) return **known;

    const Ref<SceneObject> declared = Owner().Find(id);
    SceneObject& object = declared ? *declared : Owner().AddChild(id);
    return *_pieces.emplace_back(object.Add<SpriteRenderer>());
}

}  // namespace Engine
