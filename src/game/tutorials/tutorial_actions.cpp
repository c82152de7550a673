/*
 * Runs single tutorial steps as coroutines: Launch acts or waits and returns when the next step
 * may go on, and Clear undoes what must not outlast the tutorial. Steps that show something hand
 * their settings to TutorialManager, which holds the state on screen. Steps that wait poll once a
 * frame, subscribe to an event, or do both. The end of the tutorial can call Clear after Launch
 * has finished or without it having run, so Clear relies on nothing that Launch did.
 */
#include "game/tutorials/tutorial_actions.h"

#include "engine/core/per_game.h"
#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/platform/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "framework/tools/sequencer.h"
#include "framework/views/popup.h"

namespace Korvane::Tutorials {

namespace {

// Searches the whole scene anew at each call, so WaitForPopups also waits for a popup that opens
// while another is still up.
bool IsAPopupOpen() { return !PerGame<Scene>().Root().GetAllInChildren<Popup>().empty(); }

}  // namespace

void Delay::Describe(Fields& f) {
    f("type", _type);
    f("time", _time, NonNegative);
}

Routine Delay::Launch() {
    // Only the first two cases read _time; the other two last until their point in the frame loop.
    switch (_type) {
    case Type::GameTime: co_await Seconds(_time); break;
    case Type::RealTime: co_await RealSeconds(_time); break;
    case Type::EndOfFrame: co_await EndOfFrame(); break;
    case Type::FixedStep: co_await NextFixedStep(); break;
    }
}

void ButtonWait::Listen() { _button->onClick.Add(this, &ButtonWait::OnClick); }

// Can run twice for one step, at the end of Launch and again at the end of the tutorial, so Remove
// has to accept a handler that is already gone. The check covers a button that was destroyed in
// between.
void ButtonWait::Clear() {
    if (_button) _button->onClick.Remove(this, &ButtonWait::OnClick);
}

void WaitForButton::Describe(Fields& f) { f("button", _button); }

Routine WaitForButton::Launch() {
    Listen();
    co_await Wait();
    Clear();
}

void WaitOrSkip::Describe(Fields& f) {
    f("time", _time, NonNegative);
    f("button", _button);
}

Routine WaitOrSkip::Launch() {
    Listen();
    // Both are set anew, as a step launched again would still hold the click and the spent time of
    // its last run.
    complete = false;
    _timeLeft = _time;
    // With a _time of 0.5 and frames of 0.2, _timeLeft goes 0.3, 0.1, -0.1, so the loop makes
    // three passes; a _time of 0 makes none. A click is noticed at the check after the await.
    while (!complete && _timeLeft > 0) {
        _timeLeft -= Time::Delta();
        co_await EndOfFrame();
    }
    Clear();
}

void SiblingIndex::Describe(Fields& f) {
    f("targetObject", _targetObject);
    f("type", _type);
    f("index", _index, NonNegative);
}

Routine SiblingIndex::Launch() {
    switch (_type) {
    case Type::SetAsFirstSibling: _targetObject->SetSiblingIndex(0); break;
    // Reads the parent, so the object must have one.
    case Type::SetAsLastSibling: _targetObject->SetSiblingIndex(_targetObject->Parent()->ChildCount()); break;
    case Type::SetSiblingIndex: _targetObject->SetSiblingIndex(_index); break;
    }
    co_await NextFrame();
}

void Highlight::Describe(Fields& f) {
    f("objects", _objects);
    f("withOverlay", _withOverlay);
}

Routine Highlight::Launch() {
    TutorialManager::Highlight(_withOverlay, _objects);
    co_await NextFrame();
}

Routine HideOverlay::Launch() {
    TutorialManager::HideOverlay();
    co_await NextFrame();
}

void ShowFinger::Describe(Fields& f) {
    f("fingerType", _fingerType);
    f("parent", _parent, Optional);
    f("position", _position);
    f("rotation", _rotation);
}

Routine ShowFinger::Launch() {
    TutorialManager::ShowFinger(_fingerType, _position, _rotation, _parent);
    co_await NextFrame();
}

Routine HideFinger::Launch() {
    TutorialManager::HideFinger();
    co_await NextFrame();
}

Routine WaitForTouch::Launch() {
    while (!Input::IsPointerDown()) co_await EndOfFrame();
}

Routine WaitForPopups::Launch() {
    while (IsAPopupOpen()) co_await NextFrame();
}

void WaitOrTouch::Describe(Fields& f) { f("time", _time, NonNegative); }

Routine WaitOrTouch::Launch() {
    complete = false;
    _timeLeft = _time;
    while (!complete && _timeLeft > 0) {
        // A touch does not cut the pass short: the step still goes through the await below before
        // the loop sees it.
        if (Input::IsPointerDown()) Complete();
        _timeLeft -= Time::Delta();
        co_await EndOfFrame();
    }
}

void TextArea::Describe(Fields& f) {
    f("text", _text, NotEmpty);
    f("baseFontSize", _style.baseFontSize, Positive);
    f("autoSizing", _style.autoSizing);
    f("fontSize", _style.fontSize);
    f("horizontalAlignment", _style.horizontalAlignment);
    f("verticalAlignment", _style.verticalAlignment);
    f("textBoxSize", _style.textBoxSize);
    f("withBackground", _style.withBackground);
    f("position", _position);
    f("rotation", _rotation);
    f("parent", _parent, Optional);
    f("duration", _duration);
}

Routine TextArea::Launch() {
    TutorialManager::ShowText(Translate(_text), _style, _parent, _position, _rotation, _duration);
    co_await NextFrame();
}

Routine HideText::Launch() {
    TutorialManager::HideText();
    co_await NextFrame();
}

void PlaySequence::Describe(Fields& f) {
    f("waitSequenceToEnd", _waitSequenceToEnd);
    f("sequencer", _sequencer);
}

Routine PlaySequence::Launch() {
    if (_waitSequenceToEnd) {
        // The handler catches only a completion from here on, so the sequence must not have
        // finished before this step starts.
        _sequencer->onComplete().Add(this, &PlaySequence::OnSequenceComplete);
        co_await Wait();
        _sequencer->onComplete().Remove(this, &PlaySequence::OnSequenceComplete);
    } else {
        _sequencer->Execute();
        co_await NextFrame();
    }
}

void PlaySequence::Clear() {
    if (!_sequencer) return;
    // Unsubscribed before the cancel, so that a completion raised by Cancel cannot reach this
    // step. Launch removes the handler only once its wait is over; when the tutorial ends sooner,
    // this line does it.
    if (_waitSequenceToEnd) _sequencer->onComplete().Remove(this, &PlaySequence::OnSequenceComplete);
    _sequencer->Cancel();
}

void BlockImageRaycastTarget::Describe(Fields& f) { f("image", _image); }

Routine BlockImageRaycastTarget::Launch() {
    _image->catchesTouches = false;
    co_await NextFrame();
}

void BlockImageRaycastTarget::Clear() {
    // Sets true whatever the value was before Launch, so the step suits images that normally catch
    // touches.
    if (_image) _image->catchesTouches = true;
}

}  // namespace Korvane::Tutorials
