#pragma once

#include <vector>

#include "engine/core/enum_names.h"
#include "game/effects/effect_action.h"

namespace Korvane {

class ITurnEntity;

/// A flag that an event of the fight raises, for a flow action to wait on. It listens from `Initialize` to `Cleanup`.
class WaitCondition : public Component {
public:
    void Initialize(SharedEffectData data);
    void Cleanup();

    void Pass() { _canPass = true; }
    void Reset() { _canPass = false; }
    bool WaitUntil() const { return _canPass; }

protected:
    /// Calls `Listen` for each event that matters.
    virtual void StartListening() {}

    /// `event` is a part of `holder`.
    template <class Listener, class... Args>
    void Listen(const Object& holder, Event<Args...>& event, Listener listener) {
        event.Add(this, listener);
        _subscriptions.push_back({holder, &event});
    }

    SharedEffectData _data;

private:
    struct Subscription {
        Ref<const Object> holder;
        EventBase* event;
    };

    std::vector<Subscription> _subscriptions;
    bool _canPass = false;
};

/// Passes when an action of the target has ended.
class ActionWaitCondition final : public WaitCondition {
    void StartListening() override;
};

/// Passes when the battle has been won or lost.
class BattleEndWaitCondition final : public WaitCondition {
    void StartListening() override;
};

/// Passes at the end of an action that the target dodged.
class DodgeWaitCondition final : public WaitCondition {
    void StartListening() override;
};

/// Passes when any item from the pipe starts to play.
class ItemPlayedWaitCondition final : public WaitCondition {
    void StartListening() override;
};

/// Passes when the target loses health, provided that the latest hit on it came from another fighter.
class TakeDamageWaitCondition final : public WaitCondition {
    void StartListening() override;

    bool _isNotSelf = false;
};

/// Passes when the turn of the target, or of the source, starts or ends.
class TurnWaitCondition final : public WaitCondition {
public:
    enum class OnTurn { Started, Ended };
    enum class Target { Target, Source };

    void Describe(Fields& f) override;

private:
    void StartListening() override;

    OnTurn _turn = OnTurn::Started;
    Target _target = Target::Target;
};

ENUM_NAMES(TurnWaitCondition::OnTurn, Started, Ended);
ENUM_NAMES(TurnWaitCondition::Target, Target, Source);

}  // namespace Korvane
