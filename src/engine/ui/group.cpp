/*
 * Narrows the appearance handed down the tree, so a child cannot undo a parent's fade, touch flag
 * or cut.
 */
#include "engine/ui/group.h"

#include "engine/data/fields.h"

namespace Engine {

void Group::Describe(Fields& f) {
    f("alpha", alpha, Between(0, 1));
    f("interactable", interactable);
    f("catchesTouches", catchesTouches);
}

void Group::Filter(Appearance& appearance) const {
    // Nested groups multiply: 0.5 within 0.5 shows at 0.25.
    appearance.tint.a *= Clamp01(alpha);
    appearance.catchesTouches &= catchesTouches;
}

void Mask::Filter(Appearance& appearance) const { appearance.clip = appearance.clip.Intersection(appearance.Bounds()); }

}  // namespace Engine
