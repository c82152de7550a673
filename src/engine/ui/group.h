#pragma once

#include "engine/scene/fadeable.h"
#include "engine/ui/canvas.h"

namespace Engine {

/// Fades or locks its object and everything below it: `Group: {alpha: 0.5, interactable: false}`.
///
/// Controls that are not `interactable` through a group keep their look and still stop touches. Touches pass through
/// a group with `catchesTouches: false`, and through one that has faded out altogether.
class Group final : public Component, public AppearanceFilter, public Fadeable {
public:
    void Describe(Fields& f) override;
    void Filter(Appearance& appearance) const override;
    float Alpha() const override { return alpha; }
    void SetAlpha(float opacity) override { alpha = opacity; }

    float alpha = 1;
    bool interactable = true;
    bool catchesTouches = true;
};

/// Cuts off what is drawn, and what can be touched, at its object's rectangle: `Mask: {}`. The cut is always upright.
class Mask final : public Component, public AppearanceFilter {
public:
    void Filter(Appearance& appearance) const override;
};

}  // namespace Engine
