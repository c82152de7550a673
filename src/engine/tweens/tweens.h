#pragma once

#include <functional>
#include <type_traits>
#include <vector>

#include "engine/core/math.h"
#include "engine/tweens/tween.h"

namespace Engine {
class SceneObject;
}

/// Starts tweens. The first argument is the target: the tween dies with it, and `Kill` and `Complete` find it by it.
namespace Engine::Tweens {

/// The general form: `begin` runs when the delay is over and returns the function that shows a progress.
Tween Custom(const Object* target, float seconds, std::function<std::function<void(float)>()> begin);

/// Like `Lerp`, but landing exactly on `to`.
template <class T>
T Blend(const T& from, const T& to, float progress) {
    return progress == 1 ? to : Lerp(from, to, progress);
}

/// Passes `set` the values from `from` to `to`.
template <class T, class Set>
Tween Value(const Object* target, T from, T to, float seconds, Set set) {
    return Custom(target, seconds, [=] { return [=](float progress) { set(Blend(from, to, progress)); }; });
}

/// Moves a property from where it is: `To(*group, &Group::Alpha, &Group::SetAlpha, 0, 0.25f)`.
template <class Target, class Get, class Set, class T = std::remove_cvref_t<std::invoke_result_t<Get, Target&>>>
Tween To(Target& target, Get get, Set set, std::type_identity_t<T> to, float seconds) {
    return Custom(&target, seconds, [=, &target] {
        return [=, &target, from = T(std::invoke(get, target))](float progress) {
            std::invoke(set, target, Blend(from, to, progress));
        };
    });
}

Tween Move(SceneObject& object, Vec2 worldPosition, float seconds);
Tween MoveLocal(SceneObject& object, Vec2 localPosition, float seconds);
Tween MoveAnchored(SceneObject& object, Vec2 anchoredPosition, float seconds);
Tween Scale(SceneObject& object, Vec2 scale, float seconds);
Tween Scale(SceneObject& object, float scale, float seconds);

/// Turns it to a local rotation, or by an angle. Neither looks for a shorter way round.
Tween Rotate(SceneObject& object, float degrees, float seconds);
Tween RotateBy(SceneObject& object, float degrees, float seconds);

/// Turns it steadily and for ever, by `degrees` every `seconds`.
Tween Spin(SceneObject& object, float degrees, float seconds);

/// Moves it from where it is through world `points` at an even speed. `place`, when given, does the moving.
Tween Path(SceneObject& object, std::vector<Vec2> points, float seconds, std::function<void(Vec2)> place = {});

/// A punch swings out by `amount` and dies away to rest, about `vibrato` swings a second; `elasticity` is how far the
/// back swings go, from 0 to 1. Punches that overlap share one rest value.
Tween PunchScale(SceneObject& object, Vec2 amount, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchScale(SceneObject& object, float amount, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchPosition(SceneObject& object, Vec2 amount, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchRotation(SceneObject& object, float degrees, float seconds, int vibrato = 10, float elasticity = 1);

/// Jolts it to and fro, each jolt up to `randomness` degrees off the last one's line, fading out to rest.
Tween ShakePosition(SceneObject& object, float strength, float seconds, int vibrato = 10, float randomness = 90);

/// Calls `callback` after `seconds`, unless `owner` is destroyed first.
Tween Delay(const Object* owner, float seconds, Callback callback);

/// An empty sequence, to `Append` to.
Tween Sequence(const Object* owner);

void Kill(const Object* target);
void Complete(const Object* target);
inline void Kill(const Object& target) { Kill(&target); }
inline void Complete(const Object& target) { Complete(&target); }

}  // namespace Engine::Tweens
