#pragma once

#include <string>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/scene/component.h"
#include "engine/text/text_layout.h"
#include "engine/tweens/tween.h"
#include "framework/korvane.h"

namespace Engine {
class Image;
}

namespace Korvane {

class TextModifier;

/// What the tutorial steps show: a dimming overlay over an input blocker, under which chosen interface objects are
/// lifted so that only they stay visible and touchable; three pointing fingers; and one text box.
///
/// Lifted objects belong to the blocker until they are put back, each to its former parent, place and position. One
/// that was destroyed meanwhile is skipped, and one whose former parent is gone goes with it.
class TutorialManager final : public Component {
public:
    enum class FingerType { Show, Click, Idle };

    /// The look of a text box.
    struct TextStyle {
        bool autoSizing = false;
        HorizontalAlign horizontalAlignment = HorizontalAlign::Center;
        VerticalAlign verticalAlignment = VerticalAlign::Middle;
        bool withBackground = true;
        Vec2 textBoxSize{250, 100};
        float baseFontSize = 36;
        /// The least and the largest size of automatic sizing.
        Vec2 fontSize{18, 72};
    };

    void Describe(Fields& f) override;

    /// Lifts `toShow` above the blocker, in order.
    void Highlight(const std::vector<Ref<SceneObject>>& toShow);
    /// Puts back what was lifted, and then lifts `toShow`.
    static void Highlight(bool withOverlay, const std::vector<Ref<SceneObject>>& toShow);
    /// Puts back what was lifted, and hides the overlay and the blocker.
    static void HideOverlay();
    void ResetOverlayShow();

    Ref<SceneObject> GetFinger(FingerType type) const;
    /// Under `parent` at a local pose, or else at a pose on the canvas. The other fingers stay as they are.
    static void ShowFinger(FingerType type, Vec2 position, float rotation, Ref<SceneObject> parent);
    static void HideFinger();

    /// Shows `text` as it is written. With a `duration` above 0 the box hides itself after so many seconds of real
    /// time.
    static void ShowText(const std::string& text, const TextStyle& style, Ref<SceneObject> parent, Vec2 position,
                         float rotation, float duration);
    /// A pending auto-hide stays pending.
    static void HideText();

    /// The text box's object.
    SceneObject& TextBox() const;

    /// Whether the blocker is up, so that touches reach only what is lifted.
    bool IsBlocking() const { return _raycastBlocker->IsActive(); }

    /// The objects lifted now, for the tests.
    std::vector<Ref<SceneObject>> Lifted() const;

private:
    struct PutBack {
        Ref<SceneObject> object;
        Ref<SceneObject> parent;
        int siblingIndex = 0;
        Vec2 localPosition;
    };

    static TutorialManager& Instance();
    void OnWake() override;

    Ref<SceneObject> _root;
    Ref<SceneObject> _raycastBlocker;
    Ref<SceneObject> _overlay;
    Ref<SceneObject> _clickFinger;
    Ref<SceneObject> _showFinger;
    Ref<SceneObject> _idleFinger;
    Ref<TextModifier> _textArea;
    Ref<Image> _textBackground;

    std::vector<PutBack> _overlayShow;
    Tween _textTween;
};
ENUM_NAMES(TutorialManager::FingerType, Show, Click, Idle);

}  // namespace Korvane
