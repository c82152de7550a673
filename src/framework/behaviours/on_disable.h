#pragma once

#include "engine/scene/component.h"
#include "framework/korvane.h"

namespace Engine {
class Animator;
class Label;
class TrailRenderer;
}  // namespace Engine

namespace Korvane {

/// When disabled, clears `trail`, so that its next spawn draws no streak from where it was.
class TrailPoolingHelper final : public Component {
public:
    void Describe(Fields& f) override;

private:
    void OnDisable() override;

    Ref<TrailRenderer> _trail;
};

/// When disabled, returns `animator` to its rest pose.
class RebindOnDisable final : public Component {
public:
    void Describe(Fields& f) override;

private:
    void OnDisable() override;

    Ref<Animator> _animator;
};

/// When disabled, hides `toDeactivate`.
class DeactivateOnDisable final : public Component {
public:
    void Describe(Fields& f) override;

private:
    void OnDisable() override;

    Ref<SceneObject> _toDeactivate;
};

/// When disabled, gives its object that `scale`.
class SetScaleOnDisable final : public Component {
public:
    void Describe(Fields& f) override;

private:
    void OnDisable() override { Owner().SetLocalScale(_scale); }

    Vec2 _scale{1, 1};
};

/// When disabled, gives the label `text` that `color`.
class SetTextColorOnDisable final : public Component {
public:
    void Describe(Fields& f) override;

private:
    void OnDisable() override;

    Color _color;
    Ref<Label> _text;
};

}  // namespace Korvane
