#pragma once

#include <string>

#include "framework/views/view.h"

namespace Engine {
class Group;
class Label;
}  // namespace Engine

namespace Korvane {

/// The banner that unfolds to say whose turn it is. It runs on real time, and its object stays active.
class InformationPopup final : public View {
public:
    void Describe(Fields& f) override;

    /// Shows it for `duration` seconds once it has unfolded. An earlier display still hides it when its time is up.
    void Display(std::string text, Color color, float duration);
    void Display(std::string text, float duration) { Display(std::move(text), Color{}, duration); }
    void Hide();

private:
    Ref<Label> _text;
    Ref<Group> _canvasGroup;
    Ref<SceneObject> _root;
};

}  // namespace Korvane
