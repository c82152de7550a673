/*
 * Shows a coloured message by fading and unfolding it together, then schedules the reverse.
 */
#include "game/hud/information_popup.h"

#include "engine/data/fields.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/group.h"
#include "engine/ui/label.h"
#include "game/hud/transitions.h"

namespace Korvane {

namespace {

constexpr float FoldSeconds = 0.5f;
// Full width and no height, so the banner opens and shuts vertically.
constexpr Vec2 Folded{1, 0};

}  // namespace

void InformationPopup::Describe(Fields& f) {
    f("text", _text);
    f("canvasGroup", _canvasGroup);
    f("root", _root);
}

void InformationPopup::Display(std::string text, Color color, float duration) {
    _text->SetText(std::move(text));
    _text->color = color;
    CutOut(*_canvasGroup);
    Fade(*_canvasGroup, 1, FoldSeconds);
    // A fold still under way would drive the same scale as the tween below.
    Tweens::Kill(*_root);
    _root->SetLocalScale(Folded);
    Tweens::Scale(*_root, 1, FoldSeconds).SetEase(Ease::OutBack).OnRealTime();
    // The wait includes the unfolding: a duration of 2 hides the banner after 2.5 seconds.
    Tweens::Delay(this, duration + FoldSeconds, [this] { Hide(); }).OnRealTime();
}

void InformationPopup::Hide() {
    Fade(*_canvasGroup, 0, FoldSeconds);
    Tweens::Scale(*_root, Folded, FoldSeconds).SetEase(Ease::InBack).OnRealTime();
}

}  // namespace Korvane
