#pragma once

#include "engine/core/enum_names.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace Engine {

/// A sprite in its object's rectangle; without a sprite, a block of `color`.
///
///     Image: {sprite: ui/panel}                                  # sliced, if the drawing has borders
///     Image: {sprite: items/bomb, mode: Fit}                     # an icon
///     Image: {sprite: ui/bar_fill, fill: FromLeft, fillAmount: 0.4}
///
/// `unit` is the size of one drawing unit, for borders and tiles. A sliced image that fills sideways or upwards grows
/// as a whole, so a bar keeps its round end. An image stops touches unless `catchesTouches` is false.
class Image final : public Graphic {
public:
    enum class Mode {
        /// Over the whole rectangle, keeping the drawing's borders if it has any.
        Stretch,
        /// As large as fits in the rectangle with its own proportions.
        Fit,
        /// Repeated, shifted by `tileOffset` tiles.
        Tile,
    };

    /// Where `fillAmount` counts from. The round fills start at twelve o'clock.
    enum class Fill { FromLeft, FromRight, FromBottom, FromTop, Clockwise, Anticlockwise };

    void Describe(Fields& f) override;

    Engine::Sprite Sprite() const { return _sprite; }
    void SetSprite(Engine::Sprite sprite);

    /// Shows another sprite for now, as a pressed button does; an empty one brings the image's own back.
    void SetStandIn(Engine::Sprite sprite) { _standIn = sprite; }

    /// How much of it shows, from 0 to 1.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = amount > 0 ? std::min(amount, 1.0f) : 0; }

    void Draw(Painter& painter) const override;
    float PreferredWidth() const override;
    float PreferredHeight(float width) const override;

    Mode mode = Mode::Stretch;
    Fill fill = Fill::FromLeft;
    Vec2 tileOffset;
    bool catchesTouches = true;

private:
    void DrawWhole(Painter& painter, Engine::Sprite sprite, const Rect& rect) const;
    void DrawStraightFill(Painter& painter, Engine::Sprite sprite, const Rect& rect) const;
    void DrawRoundFill(Painter& painter, Engine::Sprite sprite, const Rect& rect) const;

    Engine::Sprite _sprite;
    Engine::Sprite _standIn;
    float _fillAmount = 1;
    float _unit = 1;
};

ENUM_NAMES(Image::Mode, Stretch, Fit, Tile);
ENUM_NAMES(Image::Fill, FromLeft, FromRight, FromBottom, FromTop, Clockwise, Anticlockwise);

}  // namespace Engine
