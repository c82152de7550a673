#pragma once

#include <vector>

#include "engine/tweens/ease.h"
#include "framework/scroll/snapper.h"

namespace Engine {
class ScrollView;
}

namespace Korvane {

/// Settles a horizontal scroll view on the child nearest to its own object, whenever the player leaves it alone.
///
/// It snaps once the speed is under `snapThreshold`, or `delayBeforeSnap` seconds after a drag; the move takes
/// `snapSpeed` seconds of game time. The list's first element always rests at 0, and the others `offset` further on.
class ScrollSnapper final : public Snapper {
public:
    void Describe(Fields& f) override;

    /// Finds the nearest active child, and raises `onIndexChanged` when it is another than before.
    void GetCurrentIndex();

    void OnBeginDrag(const PointerEvent&) override;
    void OnEndDrag(const PointerEvent&) override;

    /// With the previous index, at first -1, and the new one.
    Event<int, int> onIndexChanged;

private:
    void OnDisable() override { Interrupt(); }
    void OnUpdate() override;
    void Interrupt();
    Routine WaitAndSnap();
    Routine Snap();

    Ref<ScrollView> _scrollRect;
    bool _isReversedLayout = false;
    float _offset = 180;
    float _snapThreshold = 0.1f;
    float _delayBeforeSnap = 0.5f;
    float _snapSpeed = 0.25f;
    Ease _snapEase = Ease::Linear;

    bool _isDragging = false;
    bool _snapping = false;
    int _currentIndex = -1;
    std::vector<Ref<SceneObject>> _activeChildren;
};

}  // namespace Korvane
