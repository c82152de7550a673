#pragma once

#include "framework/views/view.h"

namespace Korvane {

/// A place that hosts one other view.
class SlotView final : public View {
public:
    void Describe(Fields& f) override;

    /// Also moves `content` onto the slot, upright and at its own scale.
    void Set(Ref<View> content);

    bool IsEmpty() const { return !Content; }

    Ref<View> Content;
};

}  // namespace Korvane
