#pragma once

#include "engine/scene/component.h"
#include "engine/ui/measurable.h"

namespace Engine {

class Painter;

/// Something drawn in its object's rectangle. It shows only on or below a `Canvas`, over its parents and earlier
/// siblings. Key: `color`.
class Graphic : public Component, public Measurable {
public:
    void Describe(Fields& f) override;

    /// The painter comes set to the object's own space, with the clip and tint of the masks and groups above.
    virtual void Draw(Painter& painter) const = 0;

    Color color;
};

}  // namespace Engine
