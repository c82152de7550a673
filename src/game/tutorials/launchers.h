#pragma once

#include "engine/core/collections.h"
#include "engine/core/enum_names.h"
#include "framework/tools/sequence.h"
#include "game/run/game_state_machine.h"

/// The launchers that fire on the game's own events.
namespace Korvane::Tutorials {

/// Fires when a level starts, is won, is lost or is left, for one level or for any.
class OnLevel final : public ILauncher {
public:
    enum class Type { Start, Complete, Fail, Exit, WinOrLose };

    void Describe(Fields& f) override;
    void Initialize(Callback callback) override;
    void Clear() override;

private:
    void OnEvent();

    Type _type = Type::Start;
    bool _anyLevel = false;
    int _level = 0;
    Callback _action;
};

/// Fires on entering `state` from one of the states listed in `unlockLevels`, while the newest unlocked level is the
/// one listed for it, or whatever it is with `anyLevel`.
class OnState : public ILauncher {
public:
    void Describe(Fields& f) override;
    void Initialize(Callback callback) override;
    void Clear() override;

protected:
    virtual void Launch() { Call(_action); }

    Callback _action;

private:
    void OnStateChanged();

    GameStateMachine::State _state = GameStateMachine::State::Home;
    bool _anyLevel = false;
    OrderedMap<GameStateMachine::State, int> _unlockLevels;
};

/// An `OnState` that also needs the fight-room counter to be at least `minimumWave`.
class OnStateAndWave final : public OnState {
public:
    void Describe(Fields& f) override;

protected:
    void Launch() override;

private:
    int _minimumWave = 0;
};

ENUM_NAMES(OnLevel::Type, Start, Complete, Fail, Exit, WinOrLose);

}  // namespace Korvane::Tutorials
