#pragma once

#include "framework/views/view.h"

namespace Engine {
class Button;
}

namespace Korvane {

/// A question with the buttons `yes` and `no`.
class Modal : public View {
public:
    void Describe(Fields& f) override;

    /// Adds to what the buttons do; nothing removes.
    void Init(Callback onYes, Callback onNo);

private:
    Ref<Button> _yes;
    Ref<Button> _no;
};

}  // namespace Korvane
