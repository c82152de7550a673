/*
 * Plays keyframed states by posing a list of targets at each late update. Loading gathers the
 * objects that the tracks name into `_targets`, and each track keeps an index into it.
 * `OnLateUpdate` then binds the targets to live objects, moves the time on, follows `next` or a
 * transition, and has `Sample` work out the pose that `Show` writes. Poses build on the rest pose
 * taken in `Bind`, so `Rebind` puts that back before it lets the binding go.
 */
#include "engine/animation/animator.h"

#include <fmt/core.h>

#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/scene/fadeable.h"

namespace Engine {

namespace {

// Gives the animator's curves `InOutSine` where a key names no ease, in place of the Curve's own
// `Linear`.
struct SmoothCurve {
    void Read(Fields& fields, const DataNode& node) { curve.Read(fields, node, Ease::InOutSine); }

    Curve& curve;
};

}  // namespace

void Animator::Track::Describe(Fields& f) {
    static constexpr std::pair<std::string_view, Channel> Keys[] = {
        {"x", X},           {"y", Y},           {"rotation", Rotation}, {"scale", ScaleX},  {"scale", ScaleY},
        {"scaleX", ScaleX}, {"scaleY", ScaleY}, {"alpha", Alpha},       {"active", Active},
    };
    for (const auto& [key, channel] : Keys) {
        SmoothCurve smooth{curves[channel]};
        f(key, smooth);
    }
}

void Animator::State::Describe(Fields& f) {
    f("tracks", tracks);
    // The latest key of all the tracks serves as the length unless the data gives one, so this
    // comes before `length` is read. Curves that end at 0.4 and 1.2 make it 1.2; a constant ends
    // at 0.
    for (const auto& [name, track] : tracks) {
        for (const Curve& curve : track.curves) length = std::max(length, curve.EndTime());
    }
    f("length", length, NonNegative);
    f("loop", loop);
    f("next", next);
}

void Animator::Transition::Describe(Fields& f) {
    std::string fromStates;
    std::string when;
    f("from", fromStates);
    f("to", to, Required);
    f("when", when, Required);
    for (std::string_view state : Split(fromStates, ' ')) {
        if (!state.empty()) from.emplace_back(state);
    }

    // A lone name keeps the defaults `>` and 0, so it holds for a trigger or a true bool, whose
    // value is 1. `not Moving` becomes `Moving = 0`.
    const std::vector<std::string_view> words = Split(when, ' ');
    parameter = words[0];
    if (words.size() == 2 && words[0] == "not") {
        parameter = words[1];
        comparison = '=';
    } else if (words.size() == 3 && (words[1] == ">" || words[1] == "<" || words[1] == "=") &&
               ParseNumber<float>(words[2])) {
        comparison = words[1].front();
        threshold = *ParseNumber<float>(words[2]);
    } else if (words.size() != 1) {
        f.Error("when", "must be 'Name', 'not Name' or 'Name > 1'");
    }
}

void Animator::Describe(Fields& f) {
    f("states", _states, NotEmpty);
    f("transitions", _transitions);
    f("speed", _speed, Positive);
    f("blendTime", _blendTime, NonNegative);
    f("realTime", _realTime);
}

void Animator::OnLoaded(Fields& f) {
    const auto checkState = [&](const std::string& name) {
        if (!_states.Contains(name)) f.Error(fmt::format("there is no state '{}'", name));
    };
    for (const Transition& transition : _transitions) {
        checkState(transition.to);
        std::for_each(transition.from.begin(), transition.from.end(), checkState);
    }
    for (auto& [stateName, state] : _states) {
        if (!state.next.empty()) checkState(state.next);
        for (auto& [key, track] : state.tracks) {
            // `arm?` becomes `arm`, and only a name without the mark must be found now. Tracks
            // with the same name share one target, whose `isDriven` gathers the channels of them
            // all.
            const std::string name = key.substr(0, key.find('?'));
            if (name == key && !FindTarget(name)) f.Error(fmt::format("there is no object '{}' to animate", name));
            const auto named = [&](const Target& target) { return target.name == name; };
            track.target = static_cast<int>(std::find_if(_targets.begin(), _targets.end(), named) - _targets.begin());
            if (track.target == Count(_targets)) _targets.push_back({name});
            for (int i = 0; i < ChannelCount; ++i) _targets[track.target].isDriven[i] |= !track.curves[i].empty();
        }
    }
}

void Animator::Rebind() {
    // Before binding, `rest` may still be all zeros, so it is shown only once bound.
    for (Target& target : _targets) {
        if (_isBound) Show(target, target.rest);
    }
    _parameters.Clear();
    _state = 0;
    _time = 0;
    _blend = 1;
    _isBound = false;
}

const std::string& Animator::CurrentState() const { return _states.begin()[_state].first; }

void Animator::OnLateUpdate() {
    Bind();
    const float delta = _realTime ? Time::RealDelta() : Time::Delta();
    const State& state = _states.begin()[_state].second;
    _time += delta * _speed;
    // A length of 0 would make `fmod` give NaN. A looping state with a length never reaches it, so
    // its `next` is not followed.
    if (state.loop && state.length > 0) _time = std::fmod(_time, state.length);
    if (_time >= state.length && !state.next.empty()) Enter(state.next);
    TakeTransition();

    // Blending ignores `_speed`. With a blend time of 0.08 s and frames of 1/60 s it grows by
    // about 0.21 a frame and is done in five.
    _blend = _blendTime > 0 ? Clamp01(_blend + delta / _blendTime) : 1;
    // `_isBound` is asked each time because switching an object off in `Show` can disable this
    // animator; `Rebind` has then restored the rest poses, which must not be overwritten.
    for (int i = 0; i < Count(_targets) && _isBound; ++i) Show(_targets[i], Sample(i));
}

Ref<SceneObject> Animator::FindTarget(std::string_view name) const {
    if (const Ref<SceneObject> near = Owner().Find(name); near && !near->IsBeingDestroyed()) return near;
    for (SceneObject* object : Owner().Subtree(SceneObject::Search::All)) {
        if (object->Name() == name && !object->IsBeingDestroyed()) return object;
    }
    return nullptr;
}

// Objects are looked up again when one has gone, as when a puppet changes its drawing.
void Animator::Bind() {
    // A target that was never found has an empty identity and does not count as gone, so an absent
    // optional object is not searched for at every update.
    const auto isGone = [](const Target& target) { return target.object.Identity() != ObjectId() && !target.object; };
    if (_isBound && std::none_of(_targets.begin(), _targets.end(), isGone)) return;
    for (Target& target : _targets) {
        // An object that is still there keeps its rest pose; reading it again would take the
        // animated pose for rest.
        if (_isBound && target.object) continue;
        const Ref<SceneObject> object = target.object = FindTarget(target.name);
        if (!object) continue;
        const Ref<Fadeable> fadeable = object->Get<Fadeable>();
        target.rest = {object->AnchoredPosition().x,
                       object->AnchoredPosition().y,
                       object->LocalRotation(),
                       object->LocalScale().x,
                       object->LocalScale().y,
                       fadeable ? fadeable->Alpha() : 1,
                       object->IsActiveSelf() ? 1.0f : 0.0f};
        target.shown = target.blendFrom = target.rest;
    }
    _isBound = true;
}

void Animator::TakeTransition() {
    for (const Transition& transition : _transitions) {
        Parameter* parameter = _parameters.Find(transition.parameter);
        const bool isTrigger = parameter && parameter->isTrigger;
        // A parameter that was never set counts as 0, so `not Moving` holds from the start.
        const float value = parameter ? parameter->value : 0;
        const bool holds = transition.comparison == '>'   ? value > transition.threshold
                           : transition.comparison == '<' ? value < transition.threshold
                                                          : value == transition.threshold;
        // From anywhere, a trigger restarts the state it leads to, but a lasting condition must let it play.
        const bool fits = transition.from.empty() ? isTrigger || transition.to != CurrentState()
                                                  : Contains(transition.from, CurrentState());
        if (!holds || !fits) continue;
        if (isTrigger) parameter->value = 0;
        return Enter(transition.to);
    }
}

void Animator::Enter(const std::string& state) {
    const auto named = [&](const auto& entry) { return entry.first == state; };
    _state = static_cast<int>(std::find_if(_states.begin(), _states.end(), named) - _states.begin());
    _time = 0;
    _blend = 0;
    // Blending starts from what was last shown, so a change in the middle of a blend does not
    // jump.
    for (Target& target : _targets) target.blendFrom = target.shown;
}

Animator::Pose Animator::Sample(int index) const {
    const Target& target = _targets[index];
    Pose pose = target.rest;
    for (const auto& [name, track] : _states.begin()[_state].second.tracks) {
        for (int i = 0; i < ChannelCount && track.target == index; ++i) {
            if (track.curves[i].empty()) continue;
            const float value = track.curves[i].Evaluate(_time);
            // Relies on the order of Channel: those up to Rotation add, and the scales and Alpha
            // multiply. A rest x of 3 with 0.8 gives 3.8; a rest scale of 2 with 1.05 gives 2.1.
            pose[i] = i == Active ? value : i <= Rotation ? pose[i] + value : pose[i] * value;
        }
    }
    // Active is left out of the blend, since it switches at once.
    for (int i = 0; i < Active && _blend < 1; ++i) pose[i] = Lerp(target.blendFrom[i], pose[i], _blend);
    return pose;
}

void Animator::Show(Target& target, const Pose& pose) {
    if (!target.object) return;
    SceneObject& object = *target.object;
    const Pose before = std::exchange(target.shown, pose);
    // A channel that no state drives gets the object's present value back, so what other code set
    // there stays.
    const auto pick = [&](Channel channel, float current) {
        return target.isDriven[channel] ? pose[channel] : current;
    };
    object.SetAnchoredPosition({pick(X, object.AnchoredPosition().x), pick(Y, object.AnchoredPosition().y)});
    object.SetLocalRotation(pick(Rotation, object.LocalRotation()));
    object.SetLocalScale({pick(ScaleX, object.LocalScale().x), pick(ScaleY, object.LocalScale().y)});
    if (pose[Alpha] != before[Alpha]) {
        if (const Ref<Fadeable> fadeable = object.Get<Fadeable>()) fadeable->SetAlpha(pose[Alpha]);
    }
    if (target.isDriven[Active]) object.SetActive(pose[Active] >= 0.5f);
}

}  // namespace Engine
