#pragma once

#include <string>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/data/fields.h"
#include "engine/localization/localization.h"
#include "engine/scene/component.h"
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

/// Switches things on when `value` is true and off otherwise. With `reverseOnClear` the end of the tutorial switches
/// them the other way, also when the step never ran.
template <class Target>
class Switch : public IAction {
public:
    Routine Launch() override {
        SwitchAll(_value);
        co_await NextFrame();
    }

    void Clear() override {
        if (_reverseOnClear) SwitchAll(!_value);
    }

protected:
    void DescribeSwitch(Fields& f, std::string_view targets) {
        f(targets, _targets, NotEmpty);
        f("value", _value);
        f("reverseOnClear", _reverseOnClear);
    }

private:
    virtual void Set(Target& target, bool on) = 0;

    void SwitchAll(bool on) {
        for (const Ref<Target>& target : _targets) {
            if (target) Set(*target, on);
        }
    }

    std::vector<Ref<Target>> _targets;
    bool _value = false;
    bool _reverseOnClear = false;
};

/// Shows or hides `objects`.
class SetActive final : public Switch<SceneObject> {
public:
    void Describe(Fields& f) override { DescribeSwitch(f, "objects"); }

private:
    void Set(SceneObject& object, bool on) override { object.SetActive(on); }
};

/// The base of the steps that a click on `button` ends. The button does what it always does.
class ButtonWait : public IAction, public AWaitable {
public:
    /// Stops listening.
    void Clear() override;

protected:
    void Listen();

    Ref<Button> _button;

private:
    void OnClick() { Complete(); }
};

/// Waits for a click on `button`.
class WaitForButton final : public ButtonWait {
public:
    void Describe(Fields& f) override;
    Routine Launch() override;
};

/// Waits for a click on `button`, or `time` seconds of game time, whichever comes first.
class WaitOrSkip final : public ButtonWait {
public:
    void Describe(Fields& f) override;
    Routine Launch() override;

private:
    float _time = 0;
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

/// Enables or disables `components`.
class SetComponent final : public Switch<Component> {
public:
    void Describe(Fields& f) override { DescribeSwitch(f, "components"); }

private:
    void Set(Component& component, bool on) override { component.SetEnabled(on); }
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

/// Waits until no popup is open, so that what follows does not show over one; ends at once when none is. A popup that
/// opens later is not waited for.
class WaitForPopups final : public IAction {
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

/// Shows the text box with the text of the key `text`, in the language in use. A `duration` above 0 hides it after so
/// many real seconds.
class TextArea final : public IAction {
public:
    void Describe(Fields& f) override;
    Routine Launch() override;
    void Clear() override { TutorialManager::HideText(); }

private:
    TextKey _text;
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
