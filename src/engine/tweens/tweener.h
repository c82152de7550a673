#pragma once

#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/tweens/tween.h"

namespace Engine {

enum class TweenClock { Game, Real, Fixed };

/// One tween or sequence: what it changes, and how far it has got.
struct TweenState : Object {
    /// A tween within a sequence.
    struct Member {
        Ref<TweenState> tween;
        float startTime;
    };

    /// The property that a punch or shake disturbs, and its value at rest.
    struct Disturbance {
        int property = 0;
        Vec2 rest;
    };

    bool IsActive() const { return !isOver && target; }
    void Include(TweenState& member);

    /// Shows the tween as it is `time` seconds after it was made. Time only goes forward.
    void Seek(double time);
    void Complete();
    void Kill();

    Ref<const Object> target;
    float duration = 0;
    /// Reads the start value and sets `apply`.
    std::function<void(TweenState&)> begin;
    /// Takes the eased progress, which incremental loops carry past 1.
    std::function<void(float)> apply;
    Disturbance disturbance;

    float delay = 0;
    Ease ease = Ease::OutQuad;
    int flashes = 0;
    int loops = 1;
    Tween::Loop loopMode = Tween::Loop::Restart;
    TweenClock clock = TweenClock::Game;
    Callback onStart;
    Callback onUpdate;
    Callback onComplete;

    std::vector<Member> members;
    float lastAppendTime = 0;
    Ref<TweenState> sequence;
    bool isMember = false;

    double elapsed = 0;
    int currentLoop = 0;
    bool hasBegun = false;
    /// It has reached its end. A member then waits for its sequence's next loop.
    bool hasEnded = false;
    bool isOver = false;

private:
    float Progress(int loop, float fraction) const;
    void SeekMembers(int loop, double time);
    void Rewind();
};

/// Owns the running tweens and moves them on.
class Tweener {
public:
    TweenState& Add(const Object* target, float duration);

    /// The tweens that are running on `target`, oldest first.
    std::vector<Ref<TweenState>> On(const Object* target) const;

    void StepFixed();
    void StepFrame();

private:
    void Step(bool fixed);

    std::vector<std::unique_ptr<TweenState>> _tweens;
};

}  // namespace Engine
