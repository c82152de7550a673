#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/render/sprite.h"

namespace Engine {

/// An SVG file, or one piece of it, as read: what a `Sprite` points at.
struct Drawing {
    /// Draws the whole frame into that many pixels.
    Bitmap Rasterise(int width, int height) const;

    std::string name;
    Vec2 size;
    Vec2 pivot{0.5f, 0.5f};
    SliceBorders borders;
    /// The share of the pixels that it covers, along each side, that it is rasterised with.
    float detail = 1;
    std::vector<ShapePart> shape;
    std::vector<Sprite> pieces;

    /// For a piece: its id, and the id of the piece it follows, if any.
    std::string id;
    std::string parentId;

    /// The root's attributes that its shapes inherit, and the elements to draw.
    std::string style;
    std::string elements;
};

/// Reads the drawings of the art folder when they are first asked for, and owns them.
class ArtLibrary {
public:
    /// The drawing or piece of that name, or none with the reason in `problem`.
    const Drawing* Find(std::string_view name, std::string& problem);

    /// Adds a drawing, with its pieces, from its text. Gives none, and the reason, when the text breaks a convention.
    const Drawing* Add(std::string_view name, std::string_view svg, std::string& problem);

private:
    std::map<std::string, std::unique_ptr<Drawing>, std::less<>> _drawings;
};

}  // namespace Engine
