#pragma once

#include <memory>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/tweens/tween.h"
#include "framework/tools/a_waitable.h"
#include "framework/tools/sequence.h"
#include "game/run/game_state_machine.h"
#include "game/run/player_input.h"

namespace Korvane {
class Claw;
class MoxItem;
class Reward;
class ITurnEntity;
}  // namespace Korvane

/// The steps that act on a run. Those that wait subscribe only while they wait, and `Clear` unsubscribes them.
namespace Korvane::Tutorials {

/// Makes the next drop bring exactly `items`. It must follow the room's own filling of the bag, which comes after the
/// level has started, and precede the turn.
class SetItemToSpawn final : public IAction {
public:
    void Describe(Fields& f) override;
    Routine Launch() override;
    void Clear() override {}

private:
    std::vector<Ref<MoxItem>> _items;
};

/// Waits for a battle to start or to end. The first round starts with the battle, so a `WaitTurn` after a start
/// misses the first turn.
class WaitBattle final : public IAction, public AWaitable {
public:
    enum class Type { Start, End };

    void Describe(Fields& f) override;
    Routine Launch() override;
    void Clear() override;

private:
    void OnBattle() { Complete(); }

    Type _type = Type::Start;
};

/// Waits for the hero's or an enemy's turn to start or to end.
class WaitTurn final : public IAction, public AWaitable {
public:
    enum class Type { Start, End };
    enum class Target { Player, Enemy };

    void Describe(Fields& f) override;
    Routine Launch() override;
    void Clear() override;

private:
    void OnTurn(Ref<ITurnEntity> entity);

    Type _type = Type::Start;
    Target _target = Target::Player;
};

/// Lets the player steer, or not. The end of the tutorial gives the input back.
class SetInput final : public IAction {
public:
    void Describe(Fields& f) override;
    Routine Launch() override;
    void Clear() override { PlayerInput::SetControllable(true); }

private:
    bool _value = false;
};

/// Guides the first grab, and ends once one of `itemsToValidate` enters the pipe. Each claw that ends without one is
/// replaced, with a hint for a second: `wrongCatch` when the claw brought other items, or else `tryAgain`. It must
/// start once the turn's first claw is the main one, with another queued behind it, or the first claw counts as a miss
/// and the last one ends the turn.
class ControlClaw final : public IAction, public AWaitable {
public:
    void Describe(Fields& f) override;
    Routine Launch() override;
    /// Also despawns every claw but the main one.
    void Clear() override;

private:
    void OnInput(PlayerInput::State state, Vec2 movement);
    void OnItemEnteredPipeline(Ref<MoxItem> item);
    void OnMainClawChanged(Ref<Claw> claw);
    void ShowTapInfo();

    Ref<SceneObject> _tapInfo;
    Ref<SceneObject> _releaseInfo;
    Ref<SceneObject> _tryAgain;
    Ref<SceneObject> _wrongCatch;
    std::vector<Ref<MoxItem>> _itemsToValidate;
    Tween _retry;
    /// The claw under way has brought items, none of them one to validate.
    bool _caughtOther = false;
};

/// Hides the hint that invites the player to touch the machine, until the end of the tutorial.
class LockCTA final : public IAction {
public:
    Routine Launch() override;
    void Clear() override;
};

/// Waits until the game is in `state`; ends at once when it already is.
class WaitForState final : public IAction, public AWaitable {
public:
    void Describe(Fields& f) override;
    Routine Launch() override;
    void Clear() override;

private:
    void OnStateChanged();

    GameStateMachine::State _state = GameStateMachine::State::Home;
};

/// Adds to what the level grants when it ends, so it must follow the level's start.
class AddRewards final : public IAction {
public:
    void Describe(Fields& f) override;
    Routine Launch() override;
    void Clear() override {}

private:
    std::vector<std::shared_ptr<Reward>> _rewards;
};

/// Waits for the level to be won or lost.
class WaitForEndOfLevel final : public IAction, public AWaitable {
public:
    Routine Launch() override;
    void Clear() override;

private:
    void OnEnd() { Complete(); }
};

/// Waits until a room starts or ends with the fight-room counter at `waves` or more.
class WaitForWaveCompletion final : public IAction, public AWaitable {
public:
    void Describe(Fields& f) override;
    Routine Launch() override;
    void Clear() override;

private:
    void OnWave();

    int _waves = 0;
};

ENUM_NAMES(WaitBattle::Type, Start, End);
ENUM_NAMES(WaitTurn::Type, Start, End);
ENUM_NAMES(WaitTurn::Target, Player, Enemy);

}  // namespace Korvane::Tutorials
