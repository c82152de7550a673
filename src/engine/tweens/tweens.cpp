/*
 * Builds the ready-made tweens on top of `Tweener`. A function here adds a state for its target
 * and gives it a `begin`, which runs once the delay is over, reads the start value and leaves an
 * `apply` that writes to the object. Punches and shakes differ only in their list of offsets and
 * share `Disturb`, which swings a property around its rest value. Delays and sequences have
 * neither `begin` nor `apply`: they live by their duration, callbacks and members.
 */
#include "engine/tweens/tweens.h"

#include "engine/core/per_game.h"
#include "engine/core/random.h"
#include "engine/scene/scene_object.h"
#include "engine/tweens/tweener.h"

namespace Engine::Tweens {

namespace {

/// A part of an object's pose that punches and shakes can disturb.
struct Property {
    // Must not be 0, which in `TweenState::Disturbance` means that nothing is disturbed.
    int id;
    Vec2 (*get)(const SceneObject&);
    void (*set)(SceneObject&, Vec2);
};

constexpr Property Position{1, [](const SceneObject& object) { return object.AnchoredPosition(); },
                            [](SceneObject& object, Vec2 value) { object.SetAnchoredPosition(value); }};
constexpr Property Scaling{2, [](const SceneObject& object) { return object.LocalScale(); },
                           [](SceneObject& object, Vec2 value) { object.SetLocalScale(value); }};
constexpr Property Rotation{3,
                            [](const SceneObject& object) {
                                // An angle travels in `x`, so that rotation can share the code for
                                // vectors.
                                return Vec2{object.LocalRotation(), 0};
                            },
                            [](SceneObject& object, Vec2 value) { object.SetLocalRotation(value.x); }};

Vec2 RestValue(const SceneObject& object, const Property& property) {
    for (const TweenState* other : PerGame<Tweener>().On(&object)) {
        // While another punch or shake is under way, the current value is displaced. Taking over
        // its rest value keeps overlapping ones from shifting the object for good. The caller does
        // not find itself, as its own property is still 0 at this point.
        if (other->disturbance.property == property.id && !other->hasEnded) return other->disturbance.rest;
    }
    return property.get(object);
}

/// Swings a property through `offsets` from its rest value, and back to it.
Tween Disturb(SceneObject& object, const Property& property, std::vector<Vec2> offsets, float seconds) {
    // The zero offsets at both ends make the motion start and finish at rest, which `Kill` relies
    // on when it applies progress 1.
    offsets.insert(offsets.begin(), Vec2{});
    offsets.emplace_back();
    TweenState& state = PerGame<Tweener>().Add(&object, seconds);
    state.ease = Ease::Linear;
    // `property` is captured by reference, so it must outlive the tween, as the constants above
    // do.
    state.begin = [&object, &property, offsets](TweenState& self) {
        self.disturbance = {property.id, RestValue(object, property)};
        self.apply = [&object, &property, offsets, rest = self.disturbance.rest](float progress) {
            // The first swings are the quickest.
            const float place = std::pow(Clamp01(progress), 0.63f) * static_cast<float>(offsets.size() - 1);
            // At progress 1, `place` is the last index, and the cap leaves a next offset to blend
            // to. With 4 offsets, `place` is 3, `swing` 2 and `blend` 1, which gives the closing
            // zero.
            const size_t swing = std::min(static_cast<size_t>(place), offsets.size() - 2);
            const float blend = Eased(Ease::InOutSine, place - static_cast<float>(swing));
            property.set(object, rest + Blend(offsets[swing], offsets[swing + 1], blend));
        };
    };
    return Tween(state);
}

int SwingCount(int vibrato, float seconds) {
    // The return to rest takes up one more stretch than there are swings, hence the 1 taken off. A
    // vibrato of 10 over 0.5 seconds gives 4 swings in 5 stretches.
    return std::max(FloorToInt(static_cast<float>(vibrato) * seconds) - 1, 1);
}

// Falls in equal steps without reaching 0: four swings get 1, 0.8, 0.6 and 0.4.
float Fade(int swing, int swings) { return 1 - static_cast<float>(swing) / static_cast<float>(swings + 1); }

Tween Punch(SceneObject& object, const Property& property, Vec2 amount, float seconds, int vibrato, float elasticity) {
    std::vector<Vec2> offsets;
    for (int i = 0, swings = SwingCount(vibrato, seconds); i < swings; ++i) {
        // Odd swings go to the other side, weakened by `elasticity`; at 0 they only return to
        // rest. An amount of 10 with elasticity 0.5 and four swings gives 10, -4, 6 and -2.
        offsets.push_back(amount * (Fade(i, swings) * (i % 2 == 0 ? 1 : -elasticity)));
    }
    return Disturb(object, property, std::move(offsets), seconds);
}

// Measures progress by length, so the speed does not depend on how the points are spaced. Through
// (0,0), (3,0) and (3,1), progress 0.5 is 2 units in, two thirds along the first stretch. `points`
// must not be empty.
Vec2 PointAlong(const std::vector<Vec2>& points, float progress) {
    if (progress >= 1) return points.back();
    float remaining = 0;
    for (size_t i = 1; i < points.size(); ++i) remaining += Distance(points[i - 1], points[i]) * progress;
    for (size_t i = 1; i < points.size(); ++i) {
        const float length = Distance(points[i - 1], points[i]);
        // Repeated points make a stretch of length 0, which must not be divided by.
        if (remaining < length && length > 0) return Lerp(points[i - 1], points[i], remaining / length);
        remaining -= length;
    }
    // Reached when rounding leaves a little distance over after the last stretch.
    return points.back();
}

}  // namespace

Tween Custom(const Object* target, float seconds, std::function<std::function<void(float)>()> begin) {
    TweenState& state = PerGame<Tweener>().Add(target, seconds);
    // The outer function runs when the tween begins and returns the one that takes the progress,
    // so it can capture start values at that moment.
    state.begin = [begin = std::move(begin)](TweenState& self) { self.apply = begin(); };
    return Tween(state);
}

Tween Move(SceneObject& object, Vec2 worldPosition, float seconds) {
    return To(object, &SceneObject::Position, &SceneObject::SetPosition, worldPosition, seconds);
}

Tween MoveLocal(SceneObject& object, Vec2 localPosition, float seconds) {
    return To(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, localPosition, seconds);
}

Tween MoveAnchored(SceneObject& object, Vec2 anchoredPosition, float seconds) {
    return To(object, Position.get, Position.set, anchoredPosition, seconds);
}

Tween Scale(SceneObject& object, Vec2 scale, float seconds) {
    return To(object, Scaling.get, Scaling.set, scale, seconds);
}

Tween Scale(SceneObject& object, float scale, float seconds) { return Scale(object, {scale, scale}, seconds); }

Tween Rotate(SceneObject& object, float degrees, float seconds) {
    return To(object, &SceneObject::LocalRotation, &SceneObject::SetLocalRotation, degrees, seconds);
}

Tween RotateBy(SceneObject& object, float degrees, float seconds) {
    return Custom(&object, seconds, [&object, degrees] {
        // `from` is read as the tween begins, so a turn made during the delay counts.
        return [&object, degrees, from = object.LocalRotation()](float progress) {
            object.SetLocalRotation(from + degrees * progress);
        };
    });
}

Tween Spin(SceneObject& object, float degrees, float seconds) {
    // Incremental loops add the loop number to the progress, so the angle grows on without a jump:
    // at 90 degrees, halfway through loop 2, it is 225 past the start. Linear easing keeps the
    // speed even across loops.
    return RotateBy(object, degrees, seconds).SetEase(Ease::Linear).SetLoops(Tween::Forever, Tween::Loop::Incremental);
}

Tween Path(SceneObject& object, std::vector<Vec2> points, float seconds, std::function<void(Vec2)> place) {
    if (!place) place = [&object](Vec2 position) { object.SetPosition(position); };
    return Custom(&object, seconds, [&object, points = std::move(points), place]() mutable {
        // The path starts from the object's world position, even when `place` puts the points to
        // another use. The insertion changes the captured list, which is why the lambda is
        // mutable; it happens once, as `begin` does.
        points.insert(points.begin(), object.Position());
        return [points, place](float progress) { place(PointAlong(points, progress)); };
    });
}

Tween PunchScale(SceneObject& object, Vec2 amount, float seconds, int vibrato, float elasticity) {
    return Punch(object, Scaling, amount, seconds, vibrato, elasticity);
}

Tween PunchScale(SceneObject& object, float amount, float seconds, int vibrato, float elasticity) {
    return Punch(object, Scaling, {amount, amount}, seconds, vibrato, elasticity);
}

Tween PunchPosition(SceneObject& object, Vec2 amount, float seconds, int vibrato, float elasticity) {
    return Punch(object, Position, amount, seconds, vibrato, elasticity);
}

Tween PunchRotation(SceneObject& object, float degrees, float seconds, int vibrato, float elasticity) {
    return Punch(object, Rotation, {degrees, 0}, seconds, vibrato, elasticity);
}

Tween ShakePosition(SceneObject& object, float strength, float seconds, int vibrato, float randomness) {
    std::vector<Vec2> offsets;
    float angle = Random::Range(0.0f, 360.0f);
    for (int i = 0, swings = SwingCount(vibrato, seconds); i < swings; ++i) {
        offsets.push_back(Vec2{strength * Fade(i, swings), 0}.Rotated(angle));
        // Turns roughly to the opposite side, give or take `randomness` degrees. With 90, the next
        // swing points 90 to 270 degrees away from the last.
        angle += 180 + Random::Range(-randomness, randomness);
    }
    return Disturb(object, Position, std::move(offsets), seconds);
}

Tween Delay(const Object* owner, float seconds, Callback callback) {
    // Even with 0 seconds, the callback waits for a step of the tweener or a call to `Complete`;
    // killing the tween drops it.
    return Tween(PerGame<Tweener>().Add(owner, seconds)).OnComplete(std::move(callback));
}

// Starts with no length and grows as tweens are added. It has to be filled before its first step,
// as an empty sequence ends there.
Tween Sequence(const Object* owner) { return Tween(PerGame<Tweener>().Add(owner, 0)); }

void Kill(const Object* target) {
    // `On` also finds members, so a tween on `target` dies even inside a sequence that belongs to
    // another object.
    for (TweenState* tween : PerGame<Tweener>().On(target)) tween->Kill();
}

void Complete(const Object* target) {
    // The list is made beforehand, so tweens that the callbacks start on `target` are left
    // running. A member that its sequence has already completed ignores the second call.
    for (TweenState* tween : PerGame<Tweener>().On(target)) tween->Complete();
}

}  // namespace Engine::Tweens
