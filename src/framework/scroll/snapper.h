#pragma once

#include "engine/ui/pointer.h"
#include "framework/korvane.h"

namespace Korvane {

/// What the snappers share. One goes on its scroll view's object, where it hears the drags; a turn of the wheel counts
/// as a drag that is over at once.
class Snapper : public Component, public DragHandler, public WheelHandler {
public:
    bool OnWheel(Vec2) override {
        OnBeginDrag({});
        OnEndDrag({});
        return false;
    }
};

}  // namespace Korvane
