#pragma once

#include "framework/views/view.h"

namespace Engine {
class Image;
class Label;
}  // namespace Engine

namespace Korvane {

/// Shows how many claws are left in this turn.
class ClawCounterView final : public View {
public:
    void Describe(Fields& f) override;

private:
    void OnWake() override;
    void OnClawsCountChanged();

    Ref<Label> _counter;
    Ref<Image> _icon;
};

}  // namespace Korvane
