#pragma once

#include "engine/ui/scroll_view.h"
#include "framework/korvane.h"

namespace Korvane {

/// A scroll view that only code can move. The player's drags and wheel go to whatever is around it.
class LockedScrollView final : public ScrollView {
public:
    bool TakesDrag(Vec2) const override { return false; }
    void OnBeginDrag(const PointerEvent&) override {}
    void OnEndDrag(const PointerEvent&) override {}
    void OnDrag(const PointerEvent&) override {}
    bool OnWheel(Vec2) override { return false; }
};

}  // namespace Korvane
