/*
 * Turns SVG text into drawings, and drawings into pixels. `ArtLibrary::Find` loads a file when its
 * drawing is first asked for and hands the text to `Add`, which reads the whole drawing, then its
 * pieces, and stores each under its own name. The readers report a broken convention by throwing
 * `SvgError`, which `Add` catches and turns into the caller's `problem`. `Drawing::Rasterise`
 * wraps the stored style and elements in a new SVG document, so it needs neither the file nor the
 * original root.
 */
#include "engine/render/drawing.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <fstream>
#include <sstream>

#include "engine/core/log.h"
#include "engine/core/per_game.h"
#include "engine/platform/folders.h"
#include "engine/render/svg_outline.h"

namespace Engine {

namespace {

constexpr std::size_t MaxPolygonPoints = 8;

/// The `count` numbers of an attribute; none when it is absent.
std::vector<float> NumbersOf(const SvgElement& element, std::string_view attribute, std::size_t count) {
    // An absent attribute is fine, but one with the wrong number of values is an error, so callers
    // need only check for empty.
    const auto text = element.Find(attribute);
    if (!text) return {};
    std::vector<float> numbers = ReadSvgNumbers(*text);
    if (numbers.size() != count) throw SvgError(fmt::format("{} needs {} numbers", attribute, count));
    return numbers;
}

void ReadPivot(const SvgElement& element, Drawing& drawing) {
    const std::vector<float> pivot = NumbersOf(element, "data-pivot", 2);
    // The attribute counts in the drawing's units from the top left, the field in fractions from
    // the bottom left. In a drawing of 100 by 50, "25 10" becomes (0.25, 0.8). `size` must be set
    // by now.
    if (!pivot.empty()) drawing.pivot = {pivot[0] / drawing.size.x, 1 - pivot[1] / drawing.size.y};
}

void ReadBorders(const SvgElement& root, Drawing& drawing) {
    const std::vector<float> slice = NumbersOf(root, "data-slice", 4);
    if (slice.empty()) return;
    // The first and third borders share the width and the second and fourth the height; each pair
    // may meet but not cross.
    if (*std::min_element(slice.begin(), slice.end()) < 0 || slice[0] + slice[2] > drawing.size.x ||
        slice[1] + slice[3] > drawing.size.y) {
        throw SvgError("the borders of data-slice do not fit the drawing");
    }
    drawing.borders = {slice[0], slice[1], slice[2], slice[3]};
}

void ReadDetail(const SvgElement& root, Drawing& drawing) {
    const std::vector<float> detail = NumbersOf(root, "data-detail", 1);
    if (detail.empty()) return;
    // Written as a negated range so that a NaN is refused as well.
    if (!(detail[0] > 0 && detail[0] <= 1)) throw SvgError("data-detail needs a number above 0 and at most 1");
    drawing.detail = detail[0];
}

ShapePart ReadShapePart(std::string_view text, const Drawing& drawing) {
    const std::string_view kind = text.substr(0, text.find(' '));
    const std::vector<float> numbers = ReadSvgNumbers(text.substr(kind.size()));
    const auto pointAt = [&](std::size_t i) {
        // Flips y to point up, then measures from the pivot. With a size of 100 by 50 and the
        // pivot at (0.25, 0.8), the point "25 10" becomes (25, 40) - (25, 40) = (0, 0).
        return Vec2{numbers[i], drawing.size.y - numbers[i + 1]} - drawing.pivot * drawing.size;
    };

    if (kind == "circle" && numbers.size() == 3 && numbers[2] > 0) return {.center = pointAt(0), .radius = numbers[2]};
    // A circle with a wrong count or a radius that is not positive also ends up here, as its kind
    // is not "poly".
    if (kind != "poly" || numbers.size() % 2 != 0 || numbers.size() < 6 || numbers.size() > 2 * MaxPolygonPoints) {
        throw SvgError(fmt::format("'{}' in data-shape is neither a circle nor a polygon of 3 to 8 points", text));
    }
    ShapePart polygon;
    for (std::size_t i = 0; i < numbers.size(); i += 2) polygon.points.push_back(pointAt(i));
    return polygon;
}

void ReadShape(const SvgElement& root, Drawing& drawing) {
    std::istringstream parts{std::string(root.Find("data-shape").value_or(""))};
    // Parts are separated by semicolons. One at the very end is harmless, but an empty part
    // between two of them is refused by `ReadShapePart`.
    for (std::string part; std::getline(parts >> std::ws, part, ';');) {
        drawing.shape.push_back(ReadShapePart(part, drawing));
    }
}

// Writes the root's style attributes out again, each with a space before it, so that `Rasterise`
// can paste them straight into its group's tag.
std::string InheritedStyle(const SvgElement& root) {
    std::string style;
    for (const auto& [name, value] : root.attributes) {
        if (name.starts_with("fill") || name.starts_with("stroke") || name == "opacity" || name == "style") {
            style += fmt::format(" {}=\"{}\"", name, value);
        }
    }
    return style;
}

Drawing ReadWhole(std::string_view name, const SvgOutline& svg) {
    const std::vector<float> box = NumbersOf(svg.root, "viewBox", 4);
    if (box.empty() || box[0] != 0 || box[1] != 0 || box[2] <= 0 || box[3] <= 0) {
        throw SvgError("the root needs viewBox=\"0 0 width height\"");
    }
    Drawing drawing{.name = std::string(name), .size = {box[2], box[3]}, .style = InheritedStyle(svg.root)};
    // The pivot has to be read before the shape, whose points are measured from it.
    ReadPivot(svg.root, drawing);
    ReadBorders(svg.root, drawing);
    ReadDetail(svg.root, drawing);
    ReadShape(svg.root, drawing);
    for (const SvgElement& child : svg.children) drawing.elements += child.text;
    return drawing;
}

/// Every piece must come to one that follows no other.
void CheckParents(const std::vector<Drawing>& pieces) {
    for (const Drawing& piece : pieces) {
        const Drawing* link = &piece;
        // Follows the parents upwards. A chain without a loop ends in fewer steps than there are
        // pieces, so reaching that count proves a loop: with two pieces that follow each other,
        // the third check throws.
        for (std::size_t steps = 0; !link->parentId.empty(); ++steps) {
            const auto parent = std::find_if(pieces.begin(), pieces.end(),
                                             [&](const Drawing& each) { return each.id == link->parentId; });
            if (parent == pieces.end() || steps == pieces.size()) {
                throw SvgError(fmt::format("the piece '{}' cannot follow '{}'", link->id, link->parentId));
            }
            link = &*parent;
        }
    }
}

std::vector<Drawing> ReadPieces(const Drawing& whole, const SvgOutline& svg) {
    // Gathered in a pass of their own, since a piece is rasterised alone and may use a gradient
    // that stands after it in the file.
    std::string definitions;
    for (const SvgElement& child : svg.children) {
        if (child.tag == "defs" || child.tag.ends_with("Gradient")) definitions += child.text;
    }

    std::vector<Drawing> pieces;
    for (const SvgElement& child : svg.children) {
        const auto id = child.Find("id");
        if (child.tag != "g" || !id) continue;
        const auto named = [&](const Drawing& each) { return each.id == *id; };
        // The id becomes part of the name that the library stores the piece under, so it has to be
        // unique.
        if (std::any_of(pieces.begin(), pieces.end(), named)) throw SvgError(fmt::format("two pieces are '{}'", *id));
        // A piece keeps the size of the whole, so that it is rasterised in the same frame and its
        // place in the picture is kept.
        pieces.push_back({.name = fmt::format("{}#{}", whole.name, *id),
                          .size = whole.size,
                          .pivot = whole.pivot,
                          .id = std::string(*id),
                          .parentId = std::string(child.Find("data-parent").value_or("")),
                          .style = whole.style,
                          .elements = definitions + std::string(child.text)});
        // Replaces the pivot taken from the whole only if the group has its own `data-pivot`.
        ReadPivot(child, pieces.back());
    }
    CheckParents(pieces);
    return pieces;
}

Pixel Premultiplied(Pixel pixel) {
    // Adding 127 rounds to the nearest: a channel of 200 at alpha 128 gives 25727 / 255 = 100.
    const auto scale = [&](int channel) { return static_cast<std::uint8_t>((channel * pixel.a + 127) / 255); };
    return {scale(pixel.r), scale(pixel.g), scale(pixel.b), pixel.a};
}

}  // namespace

Bitmap Drawing::Rasterise(int width, int height) const {
    // Scaling in a group, not by a view box, fills the pixels exactly even when that is not quite in proportion.
    const std::string svg =
        fmt::format(R"svg(<svg width="{}" height="{}"><g transform="scale({:f} {:f})"{}>{}</g></svg>)svg", width,
                    height, width / size.x, height / size.y, style, elements);
    // The stream reads from `svg` without copying it, so the string has to outlive it. Loading
    // does not close the stream; the pointer does.
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(
        SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())), SDL_RWclose);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(IMG_LoadSVG_RW(stream.get()),
                                                                           SDL_FreeSurface);

    Bitmap bitmap(width, height);
    // On failure the caller still gets a bitmap of the size it asked for, with nothing drawn into
    // it.
    if (!surface || surface->w < width || surface->h < height) {
        Log::Error("Cannot draw the sprite '{}': {}", name, SDL_GetError());
        return bitmap;
    }
    for (int y = 0; y < height; ++y) {
        // The pitch is in bytes and may include padding, so rows are stepped by it and not by the
        // width.
        const Pixel* row = static_cast<const Pixel*>(surface->pixels) + y * (surface->pitch / sizeof(Pixel));
        std::transform(row, row + width, &bitmap.At(0, y), Premultiplied);
    }
    return bitmap;
}

const Drawing* ArtLibrary::Find(std::string_view name, std::string& problem) {
    const std::string_view fileName = name.substr(0, name.find('#'));
    // `Add` stores the whole drawing after its pieces, so finding the whole means that its pieces
    // are there too. A failed load is not remembered, and the next call tries the file again.
    if (!_drawings.contains(fileName)) {
        std::ifstream file(PerGame<Folders>().art / fmt::format("{}.svg", fileName));
        if (!file) {
            problem = fmt::format("there is no sprite '{}'", fileName);
            return nullptr;
        }
        if (!Add(fileName, (std::ostringstream() << file.rdbuf()).str(), problem)) return nullptr;
    }

    if (const auto found = _drawings.find(name); found != _drawings.end()) return found->second.get();
    // Only a name with a '#' gets here, as a plain file name was found above; the substring is
    // therefore within range.
    problem = fmt::format("the sprite '{}' has no piece '{}'", fileName, name.substr(fileName.size() + 1));
    return nullptr;
}

const Drawing* ArtLibrary::Add(std::string_view name, std::string_view svg, std::string& problem) {
    const auto keep = [this](Drawing drawing) {
        std::unique_ptr<Drawing>& kept = _drawings[drawing.name];
        // The first drawing of a name stays, and adding it again returns that one. Pointers handed
        // out before thus remain valid.
        if (!kept) kept = std::make_unique<Drawing>(std::move(drawing));
        return kept.get();
    };

    try {
        const SvgOutline outline(svg);
        Drawing whole = ReadWhole(name, outline);
        // `ReadPieces` checks all the pieces before the first is kept, so a broken text leaves
        // nothing in the library.
        for (Drawing& piece : ReadPieces(whole, outline)) whole.pieces.emplace_back(keep(std::move(piece)));
        return keep(std::move(whole));
    } catch (const SvgError& error) {
        problem = fmt::format("the sprite '{}' is broken: {}", name, error.what());
        return nullptr;
    }
}

}  // namespace Engine
