#pragma once

#include <vector>

#include "framework/views/view.h"

namespace Engine {
class Button;
}

namespace Korvane {

/// One panel of a `ViewLinker`'s chain. Its `next` button leads on.
class LinkedView : public View {
public:
    void Describe(Fields& f) override;

    /// Adds to what `Next` does.
    void Link(Callback action);
    void Next() { _onNext.Raise(); }

protected:
    void OnWake() override;

    Ref<Button> _next;

private:
    Event<> _onNext;
};

/// Shows its `views` one after another, from the first whenever it is shown, and hides after the last.
class ViewLinker : public View {
public:
    void Describe(Fields& f) override;

    /// Links the chain; call it once. `action` runs when the last view is left.
    void Init(Callback action);

    /// Goes from the view at `index` to the one after it.
    void NextView(int index);
    void Hide() { SetActive(false); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<Ref<LinkedView>> _views;
};

}  // namespace Korvane
