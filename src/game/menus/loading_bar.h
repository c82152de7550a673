#pragma once

#include "framework/views/view.h"

namespace Engine {
class Label;
}

namespace Korvane {

/// The screen that covers the start of a run. It fills in a time drawn from `duration`: `[shortest, longest]`.
class LoadingBar final : public View {
public:
    void Describe(Fields& f) override;

    /// Shows it; shortly after it is full, it hides and calls `onComplete`.
    void Load(Callback onComplete);

private:
    void UpdateValue();

    Ref<SceneObject> _fill;
    Ref<Label> _value;
    Vec2 _duration{1, 1};
};

}  // namespace Korvane
