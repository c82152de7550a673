#pragma once

#include "engine/tweens/tween.h"
#include "framework/scroll/snapper.h"

namespace Korvane {

class VirtualizedScroll;

/// Follows which entry of a recycled list is nearest to its own object, and centres that entry when it is enabled and
/// `timeThreshold` seconds after a drag. The move takes `snapTime` seconds; both are game time.
class VirtualizedScrollSnapper final : public Snapper {
public:
    void Describe(Fields& f) override;

    /// Finds the nearest row, and raises `onIndexChanged` when its entry is another than before.
    void GetViewToSnapOn();

    /// Centres an entry at once. `onIndexChanged` follows when the scroll view reports the move.
    void SnapTo(int index);

    void OnBeginDrag(const PointerEvent&) override { CancelSnap(); }
    void OnEndDrag(const PointerEvent&) override { _time = _timeThreshold; }

    Event<int> onIndexChanged;
    Event<int> onSnap;

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override { CancelSnap(); }
    void OnUpdate() override;
    void OnScroll();
    void StartSnap();
    void CancelSnap();
    Routine Snap();

    Ref<VirtualizedScroll> _virtualizedScroll;
    float _timeThreshold = 0.15f;
    float _snapTime = 0.25f;
    Ease _snapEase = Ease::OutQuad;

    float _time = 0;
    bool _snapping = false;
    RoutineHandle _snapCoroutine;
    Tween _snapTween;
    int _currentIndex = 0;
    Ref<SceneObject> _viewToSnapOn;
};

}  // namespace Korvane
