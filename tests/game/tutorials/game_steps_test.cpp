/*
 * Drives the level, state, wave, reward and claw steps of tutorials against the real game scene.
 * Each test writes small tutorials as YAML, moves the scene's managers by hand, then reads the
 * shared count that a Mark step adds to when a run reaches it. Tutorials start in one of two ways:
 * a launcher hears a manager's event, or the test calls Execute itself. Since starts and steps may
 * need a frame to take effect, most checks come after Frames or RunFor.
 */
#include "engine/prefs/prefs.h"
#include "framework/tools/singleton.h"
#include "game/claw/claw_manager.h"
#include "game/claw/claw_spawner.h"
#include "game/claw/item_manager.h"
#include "game/claw/mox_item.h"
#include "game/economy/reward.h"
#include "game/run/game_manager.h"
#include "game/run/game_state_machine.h"
#include "game/run/level_manager.h"
#include "game/run/player_input.h"
#include "game/run/remote_config_loader.h"
#include "game/run/wave_manager.h"
#include "game/tutorials/tutorial.h"
#include "support/scene_test.h"
#include "support/tutorial_probes.h"

namespace Korvane::Tutorials {
namespace {

using State = GameStateMachine::State;

using Probes::Mark;
using Probes::Marks;

/// The game's own scene, its tutorials done, beside tutorials of the test's that may run again.
class GameStepsTest : public SceneTest {
protected:
    // The preferences, finished tutorials and fetched records are in place before the scene loads,
    // and one frame then passes before a test touches the managers.
    GameStepsTest() {
        Register<Mark>();
        Prefs::SetBool(GameManager::IS_FIRST_LAUNCH, false);
        Probes::SkipGameTutorials();
        RemoteConfigLoader::FetchRecords();
        PerGame<Scene>().Load("game");
        Frames();
    }

    template <class Manager>
    static Manager& The() {
        return *Singleton::Get<Manager>();
    }

    /// A tutorial that the executor written in YAML starts.
    Tutorial& Add(std::string_view executor, std::string_view actions = "[Mark]", std::string_view children = "{}") {
        // The counter gives every tutorial its own data file and save key. The first is the file
        // probe/tutorial1, and substr(6) drops the six characters of "probe/" to leave the key
        // tutorial1.
        const std::string name = "probe/tutorial" + std::to_string(++_tutorials);
        AddFile(name, fmt::format("Tutorial: {{saveKey: {}, isExecutableOnlyOnce: false, executor: {}, actions: {}}}\n"
                                  "children: {}",
                                  name.substr(6), executor, actions, children));
        // The copy is marked as repeatable, so one launcher can add several marks within a test.
        return *Instantiate(Data<Tutorial>(name));
    }

    static void Become(State state) { The<GameStateMachine>().SetCurrentState(state); }

private:
    int _tutorials = 0;
};

TEST_F(GameStepsTest, LevelLaunchersHearTheirLevelOrAny) {
    Add("{OnLevel: {type: Complete, level: 0}}");
    Add("{OnLevel: {type: WinOrLose, anyLevel: true}}");
    Add("{OnLevel: {type: Start, level: 1}}");
    // Level 0 wakes the Complete and WinOrLose launchers, level 1 the Start and WinOrLose ones,
    // which makes two marks a pass and four in all.
    for (const int level : {0, 1}) {
        The<GameManager>().StartNewGameNoLoading(level);
        Frames();
        The<LevelManager>().CompleteLevel();
        Frames();
    }
    EXPECT_EQ(Marks(), 4) << "complete on 0, win or lose twice, start on 1";

    // Counting afresh shows that a failure reaches only the WinOrLose launcher; the one for
    // Complete stays silent.
    Marks() = 0;
    The<LevelManager>().FailLevel();
    Frames();
    EXPECT_EQ(Marks(), 1);
}

TEST_F(GameStepsTest, StateLaunchersNeedTheStateBeforeAndTheNewestLevel) {
    Add("{OnState: {state: Home, unlockLevels: {Win: 1}}}");
    Add("{OnStateAndWave: {state: Home, unlockLevels: {Lose: 1}, minimumWave: 3}}");
    The<LevelManager>().SetLevelUnlocked(1);
    // One short of the minimum of 3, so the visit home after Lose adds nothing and only the one
    // after Win counts.
    The<WaveManager>().SetFightWave(2);
    for (const State before : {State::Win, State::Lose}) {
        Become(before);
        Become(State::Home);
        Frames();
    }
    EXPECT_EQ(Marks(), 1) << "from Win only, and the room counter is short";

    The<WaveManager>().SetFightWave(3);
    Become(State::Lose);
    Become(State::Home);
    // The Lose visit has to come before this line, while level 1 is still the newest. With level 2
    // unlocked, coming home from Win no longer matches Win: 1, so the total stops at 2.
    The<LevelManager>().SetLevelUnlocked(2);
    Become(State::Win);
    Become(State::Home);
    Frames();
    EXPECT_EQ(Marks(), 2);
}

TEST_F(GameStepsTest, WaitsForAStateOrARoomCountFromNowOn) {
    Become(State::Pause);
    // The Exit launcher is a placeholder that these tests do not raise; Execute starts the run
    // directly.
    Tutorial& state = Add("{OnLevel: {type: Exit, anyLevel: true}}", "[WaitForState: {state: Pause}, Mark]");
    state.Execute();
    EXPECT_EQ(Marks(), 1) << "already in that state";

    Become(State::Home);
    The<GameManager>().StartNewGameNoLoading(1);
    // The counter already stands at the 2 waited for, yet the step holds until CompleteWave makes
    // it read the counter.
    The<WaveManager>().SetFightWave(2);
    Tutorial& rooms = Add("{OnLevel: {type: Exit, anyLevel: true}}", "[WaitForWaveCompletion: {waves: 2}, Mark]");
    rooms.Execute();
    Frames(3);
    EXPECT_EQ(Marks(), 1) << "the count is only read as a room starts or ends";
    The<WaveManager>().CompleteWave();
    Frames(2);
    EXPECT_EQ(Marks(), 2);
}

TEST_F(GameStepsTest, RewardsJoinTheLevelsAndTheInputComesBack) {
    The<GameManager>().StartNewGameNoLoading(1);
    Tutorial& tutorial = Add("{OnLevel: {type: Exit, anyLevel: true}}",
                             "[AddRewards: {rewards: [CurrencyReward: {Currency: currencies/gold, Value: 50}]},"
                             " SetInput: {value: false}, WaitForEndOfLevel]");
    // WaitForEndOfLevel keeps the run open, so the reward and the blocked input can be seen before
    // Cancel hands the input back.
    tutorial.Execute();
    Frames(3);
    EXPECT_EQ(The<LevelManager>().Rewards.size(), 1u);
    EXPECT_FALSE(PlayerInput::Controllable());
    tutorial.Cancel();
    EXPECT_TRUE(PlayerInput::Controllable());
}

TEST_F(GameStepsTest, AClawThatMissesIsReplacedAndCancellingKeepsOnlyTheMainOne) {
    The<GameManager>().StartNewGameNoLoading(1);
    Tutorial& tutorial = Add("{OnLevel: {type: Exit, anyLevel: true}}",
                             "[WaitTurn: {type: Start, target: Player},"
                             " ControlClaw: {tapInfo: ./Tap, tryAgain: ./Again, wrongCatch: ./Wrong,"
                             " itemsToValidate: [items/star_blade]}]",
                             "{Tap: {active: false}, Again: {active: false}, Wrong: {active: false}}");
    SceneObject& tap = *tutorial.Owner().Find("Tap");
    SceneObject& again = *tutorial.Owner().Find("Again");
    SceneObject& wrong = *tutorial.Owner().Find("Wrong");
    tutorial.Execute();
    // Long enough for the player's turn to start, which moves the run from WaitTurn to ControlClaw
    // at index 1.
    RunFor(3);
    ASSERT_EQ(tutorial.CurrentStep(), 1);
    EXPECT_TRUE(PlayerInput::CancelClick());
    EXPECT_TRUE(tap.IsActiveSelf());

    // The main claw ends empty-handed: the one behind it takes over, and another joins the queue.
    ClawManager& claws = The<ClawManager>();
    claws.MachineSpawner->Despawn(claws.CurrentClaw());
    Frames();
    EXPECT_EQ(claws.ClawAmount(), 2);
    EXPECT_TRUE(again.IsActiveSelf());
    EXPECT_FALSE(wrong.IsActiveSelf());
    EXPECT_FALSE(tap.IsActiveSelf());
    // The tap hint returns only after a delay, during which the try-again hint stands alone.
    RunFor(1.5f);
    EXPECT_TRUE(tap.IsActiveSelf());

    // The next one brings something else than what is asked for, which is no miss.
    const std::vector<Ref<MoxItem>> tank = PerGame<Scene>().Root().GetAllInChildren<MoxItem>();
    ASSERT_FALSE(tank.empty());
    ASSERT_NE(tank.front()->Prefab, Data<MoxItem>("items/star_blade"));
    // Raised before the claw goes, so that its end counts as a wrong catch and not as a miss. The
    // assertion above makes sure the item is not the star_blade asked for.
    The<ItemManager>().onItemEnteredPipeline.Raise(tank.front());
    claws.MachineSpawner->Despawn(claws.CurrentClaw());
    Frames();
    EXPECT_TRUE(wrong.IsActiveSelf());
    EXPECT_FALSE(again.IsActiveSelf());
    EXPECT_EQ(tutorial.CurrentStep(), 1);

    // Cancelled while the tap hint is still due. Running the same 1.5 seconds as before would let
    // it appear if it had outlived the step.
    tutorial.Cancel();
    RunFor(1.5f);
    EXPECT_FALSE(PlayerInput::CancelClick());
    EXPECT_EQ(claws.ClawAmount(), 1);
    EXPECT_FALSE(tap.IsActiveSelf()) << "the pending hint went with the step";
    EXPECT_FALSE(again.IsActiveSelf());
    EXPECT_FALSE(wrong.IsActiveSelf());
}

}  // namespace
}  // namespace Korvane::Tutorials
