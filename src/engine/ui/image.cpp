#include "engine/ui/image.h"

#include "engine/data/fields.h"
#include "engine/render/painter.h"

namespace Engine {

namespace {

Rect FittedIn(const Rect& rect, Vec2 shape) {
    // The smaller ratio wins: a 50 x 50 shape in a 200 x 100 rectangle gets min(4, 2) / 2 = 1, so
    // half sizes of 50 and a 100 x 100 result.
    const Vec2 half = shape * (std::min(rect.Width() / shape.x, rect.Height() / shape.y) / 2);
    return {rect.Center() - half, rect.Center() + half};
}

/// Where a hand that has turned `turns` clockwise from twelve meets the edge of the unit square.
Vec2 OnSquareEdge(float turns) {
    const Vec2 hand = Vec2{0, 1}.Rotated(-360 * turns);
    // Stretches the hand until its longer component is 0.5: an eighth of a turn, about (0.71,
    // 0.71), reaches the corner (1, 1).
    return Vec2{0.5, 0.5} + hand * (0.5f / std::max(std::abs(hand.x), std::abs(hand.y)));
}

}  // namespace

void Image::Describe(Fields& f) {
    Graphic::Describe(f);
    f("sprite", _sprite);
    f("mode", mode);
    f("fill", fill);
    f("fillAmount", _fillAmount, Between(0, 1));
    f("unit", _unit, Positive);
    f("tileOffset", tileOffset);
    f("catchesTouches", catchesTouches);
}

void Image::SetSprite(Engine::Sprite sprite) {
    // Only the size enters the layout, so swapping sprites of equal size does not cause a new one.
    if (std::exchange(_sprite, sprite).Size() != sprite.Size()) InvalidateLayout(Owner());
}

float Image::PreferredWidth() const { return _sprite.Size().x * _unit; }

float Image::PreferredHeight(float width) const {
    const Vec2 size = _sprite.Size();
    return mode == Mode::Fit && _sprite ? width * size.y / size.x : size.y * _unit;
}

void Image::Draw(Painter& painter) const {
    const Engine::Sprite sprite = _standIn ? _standIn : _sprite;
    // Without a sprite there is no shape to fit, and FittedIn would divide by zero.
    const Rect rect = mode == Mode::Fit && sprite ? FittedIn(Owner().LocalRect(), sprite.Size()) : Owner().LocalRect();
    if (_fillAmount <= 0 || rect.IsEmpty()) return;
    if (_fillAmount >= 1) return DrawWhole(painter, sprite, rect);
    if (fill == Fill::Clockwise || fill == Fill::Anticlockwise) return DrawRoundFill(painter, sprite, rect);
    DrawStraightFill(painter, sprite, rect);
}

void Image::DrawWhole(Painter& painter, Engine::Sprite sprite, const Rect& rect) const {
    switch (mode) {
    case Mode::Stretch: return painter.DrawSliced(sprite, rect, color, _unit);
    case Mode::Fit: return painter.Draw(sprite, rect, color);
    case Mode::Tile: return painter.DrawTiled(sprite, rect, sprite.Size() * _unit, tileOffset, color);
    }
}

void Image::DrawStraightFill(Painter& painter, Engine::Sprite sprite, const Rect& rect) const {
    const int axis = fill == Fill::FromLeft || fill == Fill::FromRight ? 0 : 1;
    // The filled part in unit coordinates: 0.3 from the left ends at x = 0.3, and 0.3 from the
    // right starts at x = 0.7.
    const auto partOf = [&](float amount) {
        Rect part{{0, 0}, {1, 1}};
        (fill == Fill::FromLeft || fill == Fill::FromBottom) ? part.max[axis] = amount : part.min[axis] = 1 - amount;
        return part;
    };
    const auto within = [&](const Rect& part) { return Rect{rect.At(part.min), rect.At(part.max)}; };
    const Rect part = partOf(_fillAmount);

    if (mode == Mode::Tile) {
        // Clipping leaves the tiles where they are at full fill; a smaller rectangle would lay
        // them out anew.
        painter.Clip(within(part));
        DrawWhole(painter, sprite, rect);
    } else if (mode == Mode::Stretch && sprite.IsSliced()) {
        // A bar shorter than its two ends would shrink out of its groove, so that much of it is cut off instead.
        const auto [left, top, right, bottom] = sprite.Borders();
        const Vec2 ends = Vec2{left + right, top + bottom} * _unit;
        // How far the ends shrink to suit the bar's thickness. Ends of 40 both ways on a 200 x 20
        // bar shrink by 0.5, so shortest is 40 * 0.5 / 200 = 0.1. A fill of 0.05 is then drawn at
        // 0.1 and clipped to 0.05, while larger fills from 0.1 on need no clip.
        const float shrink = std::min(1.0f, rect.Size()[1 - axis] / std::max(ends[1 - axis], 1.0f));
        const float shortest = Clamp01(ends[axis] * shrink / rect.Size()[axis]);
        if (_fillAmount < shortest) painter.Clip(within(part));
        DrawWhole(painter, sprite, within(partOf(std::max(_fillAmount, shortest))));
    } else {
        const Vec2 outline[] = {part.min, part.At({1, 0}), part.max, part.At({0, 1})};
        // The full rectangle is passed with the outline, so the picture is uncovered bit by bit
        // and not squeezed into the part.
        painter.DrawPart(sprite, rect, outline, color);
    }
}

// One triangle for each eighth of a turn, since an eighth never goes round a corner.
void Image::DrawRoundFill(Painter& painter, Engine::Sprite sprite, const Rect& rect) const {
    constexpr float Eighth = 0.125f;
    const float way = fill == Fill::Clockwise ? 1 : -1;
    // A fill of 0.3 takes three triangles, ending at 0.125, 0.25 and 0.3. An eighth is exact in
    // binary, so the steps meet the corners without drift.
    for (float from = 0; from < _fillAmount; from += Eighth) {
        const float to = std::min(from + Eighth, _fillAmount);
        const Vec2 outline[] = {{0.5, 0.5}, OnSquareEdge(way * from), OnSquareEdge(way * to)};
        painter.DrawPart(sprite, rect, outline, color);
    }
}

}  // namespace Engine
