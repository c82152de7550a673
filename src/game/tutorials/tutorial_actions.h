#pragma once

#include <string>
#include <vector>

#include "engine/core/enum_names.h"
#include "framework/tools/a_waitable.h"
#include "framework/tools/sequence.h"
#include "game/tutorials/tutorial_manager.h"

namespace Engine {
class Button;
class Image;
}  // namespace Engine

namespace Korvane {
class Sequencer;
}

/// The steps that any tutorial can use. An instant step acts and then waits a frame, so the next one starts in the
/// following frame. Positions are in the parent's space, or on the canvas; rotations are degrees, anticlockwise.
namespace Korvane::Tutorials {

/// Waits game seconds, real seconds, until the end of the frame, or until the next fixed step.
class Delay final : public IAction {
public:
    enum class Type { GameTime, RealTime, EndOfFrame, FixedStep };

    void Describe(Fields& f) override;
    Routine Launch() override;
    void Clear() override {}

private:
    Type _type = Type::GameTime;
    float _time = 0;
};

/// Shows or hides objects; with `reverseOnClear`, the end of the tutorial undoes it, also when it never ran.
class SetActive final : public IAction {
public:
    void Describe(Fields& f) override;
    Routine Launch() override;
    void Clear() override;

private:
    std::vector<Ref<SceneObject>> _objects;
    bool _value = false;
    bool _reverseOnClear = false;
};

/// Waits for a click on `button`, which does what it always does.
class WaitForButton final : public IAction, public AWaitable {
public:
    void Describe(Fields& f) override;
    Routine Launch() override;
    void Clear() override;

private:
    void OnClick() { Complete(); }

    Ref<Button> _button;
};

/// Waits for a click on `button`, or `time` seconds of game time, whichever comes first.
class WaitOrSkip final : public IAction, public AWaitable {
public:
    void Describe(Fields& f) override;
    Routine Launch() override;
    void Clear() override;

private:
    void OnClick() { Complete(); }

    float _time = 0;
    Ref<Button> _button;
    float _timeLeft = 0;
};

/// Moves an object among its siblings: first, last, or to `index`.
class SiblingIndex final : public IAction {
public:
    enum class Type { SetAsFirstSibling, SetAsLastSibling, SetSiblingIndex };

    void Describe(Fields& f) override;
    Routine Launch() override;
    void Clear() override {}

private:
    Ref<SceneObject> _targetObject;
    Type _type = Type::SetAsFirstSibling;
    int _index = 0;
};

/// Enables or disables components; with `reverseOnClear`, the end of the tutorial undoes it.
class SetComponent final : public IAction {
public:
    void Describe(Fields& f) override;
    Routine Launch() override;
    void Clear() override;

private:
    std::vector<Ref<Component>> _components;
    bool _value = false;
    bool _reverseOnClear = false;
};

/// Lifts `objects` above the blocker, over the dimming overlay unless `withOverlay` is false.
class Highlight final : public IAction {
public:
    void Describe(Fields& f) override;
    Routine Launch() override;
    void Clear() override { TutorialManager::HideOverlay(); }

private:
    std::vector<Ref<SceneObject>> _objects;
    bool _withOverlay = true;
};

class HideOverlay final : public IAction {
public:
    Routine Launch() override;
    void Clear() override {}
};

/// Shows one finger. The end of the tutorial hides them all.
class ShowFinger final : public IAction {
public:
    void Describe(Fields& f) override;
    Routine Launch() override;
    void Clear() override { TutorialManager::HideFinger(); }

private:
    TutorialManager::FingerType _fingerType = TutorialManager::FingerType::Show;
    Ref<SceneObject> _parent;
    Vec2 _position;
    float _rotation = 0;
};

class HideFinger final : public IAction {
public:
    Routine Launch() override;
    void Clear() override { TutorialManager::HideFinger(); }
};

/// Ends as soon as a finger is on the screen, at once if one already is.
class WaitForTouch final : public IAction, public AWaitable {
public:
    Routine Launch() override;
    void Clear() override {}
};

/// Ends a frame after a touch, or after `time` seconds of game time.
class WaitOrTouch final : public IAction, public AWaitable {
public:
    void Describe(Fields& f) override;
    Routine Launch() override;
    void Clear() override {}

private:
    float _time = 0;
    float _timeLeft = 0;
};

/// Shows the text box with `text` as written. A `duration` above 0 hides it after so many real seconds.
class TextArea final : public IAction {
public:
    void Describe(Fields& f) override;
    Routine Launch() override;
    void Clear() override { TutorialManager::HideText(); }

private:
    std::string _text;
    TutorialManager::TextStyle _style;
    Vec2 _position;
    float _rotation = 0;
    Ref<SceneObject> _parent;
    float _duration = -1;
};

class HideText final : public IAction {
public:
    Routine Launch() override;
    void Clear() override { TutorialManager::HideText(); }
};

/// Starts `sequencer` and goes on, or, with `waitSequenceToEnd`, waits for one that something else starts. The end of
/// the tutorial cancels it either way.
class PlaySequence final : public IAction, public AWaitable {
public:
    void Describe(Fields& f) override;
    Routine Launch() override;
    void Clear() override;

private:
    void OnSequenceComplete() { Complete(); }

    bool _waitSequenceToEnd = false;
    Ref<Sequencer> _sequencer;
};

/// Lets touches through `image` to what lies behind it, until the end of the tutorial.
class BlockImageRaycastTarget final : public IAction {
public:
    void Describe(Fields& f) override;
    Routine Launch() override;
    void Clear() override;

private:
    Ref<Image> _image;
};

ENUM_NAMES(Delay::Type, GameTime, RealTime, EndOfFrame, FixedStep);
ENUM_NAMES(SiblingIndex::Type, SetAsFirstSibling, SetAsLastSibling, SetSiblingIndex);

}  // namespace Korvane::Tutorials
