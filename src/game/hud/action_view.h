#pragma once

#include <string>

#include "engine/render/sprite.h"
#include "framework/views/view.h"

namespace Engine {
class Animator;
class Image;
class Label;
}  // namespace Engine

namespace Korvane {

/// The sign over an enemy that announces one of its next actions.
class ActionView final : public View {
public:
    static constexpr char ANIMATION_PLAY[] = "Play";

    void Describe(Fields& f) override;

    void Init(Sprite icon, std::string text);

    /// Shows that the action is being carried out.
    void Play();

private:
    void OnDisable() override;

    Ref<Image> _icon;
    Ref<Label> _value;
    Ref<Animator> _animator;
};

}  // namespace Korvane
