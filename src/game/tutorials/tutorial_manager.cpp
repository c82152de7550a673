/*
 * Moves shared scene objects in and out of the interface for the tutorial steps. The static
 * functions find the one registered manager and work on its objects, so it must have woken before
 * the first call. Lifting records each object's place in _overlayShow and then moves it under the
 * blocker; ResetOverlayShow uses those records up to undo the move. The fingers and the text box
 * are reused instead of made anew, so showing one sets its parent and pose again, and hiding it
 * returns it to _root.
 */
#include "game/tutorials/tutorial_manager.h"

#include "engine/data/fields.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/tools/singleton.h"
#include "framework/widgets/text_setters.h"

namespace Korvane {

void TutorialManager::Describe(Fields& f) {
    f("root", _root);
    f("raycastBlocker", _raycastBlocker);
    f("overlay", _overlay);
    f("clickFinger", _clickFinger);
    f("showFinger", _showFinger);
    f("idleFinger", _idleFinger);
    f("textArea", _textArea);
    f("textBackground", _textBackground);
}

void TutorialManager::OnWake() { Singleton::Set(this); }

TutorialManager& TutorialManager::Instance() { return *Singleton::Get<TutorialManager>(); }

// Clearing drops the old records without putting anything back, so ResetOverlayShow has to come
// first, as in the static overload.
void TutorialManager::Highlight(const std::vector<Ref<SceneObject>>& toShow) {
    _overlayShow.clear();
    for (const Ref<SceneObject>& object : toShow) {
        // An object without a parent has no place to return to, so it is left where it is.
        if (!object || !object->Parent()) continue;
        _overlayShow.push_back({object, object->Parent(), object->SiblingIndex(), object->LocalPosition()});
    }
    // Moved only after all places are recorded, as each move shifts the siblings left behind. With
    // A, B and C at 0, 1 and 2, lifting A and B records 0 and 1; moving A at once would record B
    // at 0 too. An object listed twice also keeps its true parent in both records.
    for (const PutBack& lifted : _overlayShow) lifted.object->SetParent(_raycastBlocker.Get());
}

void TutorialManager::Highlight(bool withOverlay, const std::vector<Ref<SceneObject>>& toShow) {
    TutorialManager& manager = Instance();
    manager._overlay->SetActive(withOverlay);
    manager._raycastBlocker->SetActive(true);
    // Put back before the new lift: an object in both lists would otherwise be recorded with the
    // blocker as its former parent.
    manager.ResetOverlayShow();
    manager.Highlight(toShow);
}

void TutorialManager::HideOverlay() {
    TutorialManager& manager = Instance();
    manager.ResetOverlayShow();
    manager._overlay->SetActive(false);
    manager._raycastBlocker->SetActive(false);
}

void TutorialManager::ResetOverlayShow() {
    // Applied once: a later put-back would drag the objects back from wherever they have gone since.
    for (const PutBack& lifted : std::exchange(_overlayShow, {})) {
        if (!lifted.object || lifted.object->IsBeingDestroyed()) continue;
        if (!lifted.parent || lifted.parent->IsBeingDestroyed()) {
            // Left alone, it would stay under the blocker and show up again with the next
            // highlight.
            lifted.object->Destroy();
            continue;
        }
        // The parent comes first, as the position and the index both count within it.
        lifted.object->SetParent(lifted.parent.Get());
        lifted.object->SetLocalPosition(lifted.localPosition);
        lifted.object->SetSiblingIndex(lifted.siblingIndex);
    }
}

SceneObject& TutorialManager::TextBox() const { return _textArea->Owner(); }

std::vector<Ref<SceneObject>> TutorialManager::Lifted() const {
    std::vector<Ref<SceneObject>> lifted;
    for (const PutBack& entry : _overlayShow) lifted.push_back(entry.object);
    return lifted;
}

Ref<SceneObject> TutorialManager::GetFinger(FingerType type) const {
    switch (type) {
    case FingerType::Click: return _clickFinger;
    case FingerType::Idle: return _idleFinger;
    case FingerType::Show: break;
    }
    // Show ends up here, and so would a value outside the enum.
    return _showFinger;
}

void TutorialManager::ShowFinger(FingerType type, Vec2 position, float rotation, Ref<SceneObject> parent) {
    TutorialManager& manager = Instance();
    SceneObject& finger = *manager.GetFinger(type);
    // The parent is set before the pose in both branches, since a local pose is measured from it.
    // The finger is activated last, so it does not appear at its former place.
    if (parent) {
        finger.SetParent(parent.Get());
        finger.SetLocalPosition(position);
        finger.SetLocalRotation(rotation);
    } else {
        finger.SetParent(manager._root.Get());
        finger.SetPosition(position);
        finger.SetRotation(rotation);
    }
    finger.SetActive(true);
}

void TutorialManager::HideFinger() {
    TutorialManager& manager = Instance();
    for (const FingerType type : {FingerType::Show, FingerType::Click, FingerType::Idle}) {
        SceneObject& finger = *manager.GetFinger(type);
        finger.SetActive(false);
        // Inactive fingers are moved too, so that none stays behind under an object that a step
        // named as its parent.
        finger.SetParent(manager._root.Get());
    }
}

void TutorialManager::ShowText(const std::string& text, const TextStyle& style, Ref<SceneObject> parent, Vec2 position,
                               float rotation, float duration) {
    TutorialManager& manager = Instance();
    SceneObject& box = manager._textArea->Owner();
    box.SetParent(parent ? parent.Get() : manager._root.Get());
    box.SetAnchoredPosition(position);
    box.SetLocalRotation(rotation);
    box.SetSize(style.textBoxSize);

    Label& label = *manager._textArea->Label;
    label.SetAlignment(style.horizontalAlignment, style.verticalAlignment);
    label.SetFontSize(style.baseFontSize);
    if (style.autoSizing) {
        label.SetSizeRange(style.fontSize.x, style.fontSize.y);
    } else {
        // The label is shared by all texts, so the range of an earlier automatically sized text
        // has to be cleared.
        label.SetSizeRange(0, 0);
    }
    manager._textArea->SetText(text);

    manager._textBackground->SetEnabled(style.withBackground);
    box.SetActive(true);

    // Killed even when the new text has no duration. If a text of 5 seconds is replaced after 2,
    // its timer would otherwise hide the new one 3 seconds later.
    manager._textTween.Kill();
    if (duration > 0) manager._textTween = Tweens::Delay(&manager, duration, &HideText).OnRealTime();
}

void TutorialManager::HideText() {
    TutorialManager& manager = Instance();
    SceneObject& box = manager._textArea->Owner();
    box.SetParent(manager._root.Get());
    box.SetActive(false);
}

}  // namespace Korvane
