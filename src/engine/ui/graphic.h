#pragma once

#include "engine/scene/component.h"
#include "engine/scene/fadeable.h"
#include "engine/ui/measurable.h"

namespace Engine {

class Painter;

/// Something drawn in its object's rectangle. It shows only on or below a `Canvas`, over its parents and earlier
/// siblings. Key: `color`.
class Graphic : public Component, public Measurable, public Fadeable {
public:
    void Describe(Fields& f) override;

    /// The painter comes set to the object's own space, with the clip and tint of the masks and groups above.
    virtual void Draw(Painter& painter) const = 0;

    float Alpha() const override { return color.a; }
    void SetAlpha(float alpha) override { color.a = alpha; }

    Color color;
};

}  // namespace Engine
