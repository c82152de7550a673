/*
 * Reads the placement keys of a scene object and applies them in one go. All keys are first read
 * into local values that start at their defaults, then margins are turned into size and position
 * on the stretched axes, and only then is the object changed. Anchor and Margins are local helpers
 * that accept several spellings through their own Read.
 */
#include "engine/data/placement.h"

#include <fmt/core.h>

#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"

namespace Engine {

namespace {

/// A preset's name, a point `[x, y]`, or two corners `[[x, y], [x, y]]`, in fractions of the parent's rectangle.
struct Anchor {
    void Read(Fields& fields, const DataNode& node) {
        static constexpr std::pair<std::string_view, Rect> Presets[] = {
            {"top_left", {{0, 1}, {0, 1}}},        {"top", {{0.5, 1}, {0.5, 1}}},
            {"top_right", {{1, 1}, {1, 1}}},       {"left", {{0, 0.5}, {0, 0.5}}},
            {"center", {{0.5, 0.5}, {0.5, 0.5}}},  {"right", {{1, 0.5}, {1, 0.5}}},
            {"bottom_left", {{0, 0}, {0, 0}}},     {"bottom", {{0.5, 0}, {0.5, 0}}},
            {"bottom_right", {{1, 0}, {1, 0}}},    {"fill", {{0, 0}, {1, 1}}},
            {"fill_top", {{0, 1}, {1, 1}}},        {"fill_middle", {{0, 0.5}, {1, 0.5}}},
            {"fill_bottom", {{0, 0}, {1, 0}}},     {"fill_left", {{0, 0}, {0, 1}}},
            {"fill_center", {{0.5, 0}, {0.5, 1}}}, {"fill_right", {{1, 0}, {1, 1}}},
        };
        // A scalar is looked up as a preset here, so one number is no valid anchor. A preset also
        // moves the pivot: "top_right" gives (1, 1) and "fill_top" gives (0.5, 1).
        if (node.kind == DataNode::Kind::Scalar) {
            const auto* preset = std::find_if(std::begin(Presets), std::end(Presets),
                                              [&](const auto& each) { return each.first == node.text; });
            if (preset == std::end(Presets)) return fields.Error(node, fmt::format("unknown anchor '{}'", node.text));
            corners = preset->second;
            pivot = corners.Center();
        } else if (node.entries.size() == 2 && node.entries[0].value->kind == DataNode::Kind::List) {
            // A first entry that is itself a list marks two corners, as in [[0, 0], [1, 0.5]];
            // [0.5, 1] falls through to the point below.
            fields.Read(*node.entries[0].value, corners.min);
            fields.Read(*node.entries[1].value, corners.max);
        } else {
            fields.Read(node, corners.min);
            corners.max = corners.min;
        }
    }

    Rect corners{{0.5, 0.5}, {0.5, 0.5}};
    Vec2 pivot{0.5, 0.5};
};

/// `[left, top, right, bottom]`, `[sides, ends]` or one number for all four.
struct Margins {
    void Read(Fields& fields, const DataNode& node) {
        if (node.entries.size() != 4) {
            fields.Read(node, low);
            high = low;
            return;
        }
        // Y grows upwards, so the top margin belongs to the high corner: [10, 20, 30, 40] gives
        // low (10, 40) and high (30, 20).
        fields.Read(*node.entries[0].value, low.x);
        fields.Read(*node.entries[1].value, high.y);
        fields.Read(*node.entries[2].value, high.x);
        fields.Read(*node.entries[3].value, low.y);
    }

    Vec2 low;
    Vec2 high;
};

}  // namespace

void ReadPlacement(SceneObject& object, const DataNode& node, DataErrors& errors) {
    // Without keys the object keeps its state. With even one key, everything below is set, and
    // keys left out fall back to the defaults here.
    if (node.entries.empty()) return;
    bool active = true;
    Vec2 position;
    float rotation = 0;
    Vec2 scale{1, 1};
    Anchor anchor;
    Vec2 size;
    Margins margins;

    Fields f(node, errors);
    f("active", active);
    f("position", position);
    f("rotation", rotation);
    f("scale", scale);
    f("anchor", anchor);
    // Must come after "anchor", whose preset would otherwise overwrite a pivot given in data.
    f("pivot", anchor.pivot);
    f("size", size);
    f("margins", margins);
    f.Finish();

    for (int axis : {0, 1}) {
        // Along a stretched axis the margins decide the size, so that a template's own size does not add to it.
        if (anchor.corners.Size()[axis] == 0) continue;
        // Left 10 and right 30 with pivot 0.5 give size -40 and shift the position by 10 - 20 =
        // -10. A size given in data is dropped on this axis.
        size[axis] = -margins.low[axis] - margins.high[axis];
        position[axis] += margins.low[axis] + size[axis] * anchor.pivot[axis];
    }
    object.SetActive(active);
    object.SetAnchors(anchor.corners.min, anchor.corners.max);
    object.SetPivot(anchor.pivot);
    object.SetSizeDelta(size);
    object.SetAnchoredPosition(position);
    object.SetLocalRotation(rotation);
    object.SetLocalScale(scale);
}

}  // namespace Engine
