/*
 * Tween helpers shared by the menus and the HUD; each first settles the tweens already on its
 * target.
 */
#include "game/hud/transitions.h"

#include "engine/tweens/tweens.h"
#include "engine/ui/group.h"

namespace Korvane {

Tween Fade(Group& group, float alpha, float seconds) {
    Tweens::Kill(group);
    return Tweens::To(group, &Group::Alpha, &Group::SetAlpha, alpha, seconds).SetEase(Ease::Linear).OnRealTime();
}

void CutOut(Group& group) {
    Tweens::Kill(group);
    group.alpha = 0;
}

Tween ScaleIn(SceneObject& object, float from, float seconds) {
    // Completed rather than killed, because the scale read next becomes the goal, and a half-grown
    // object would stay half-grown.
    Tweens::Complete(object);
    const Vec2 scale = object.LocalScale();
    object.SetLocalScale(from);
    return Tweens::Scale(object, scale, seconds).SetEase(Ease::OutBack).OnRealTime();
}

}  // namespace Korvane
