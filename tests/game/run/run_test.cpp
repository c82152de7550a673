/*
 * Plays runs in the game's own scene and checks what happens at the seams: a battle won, a fighter
 * fallen, a room left, a run resumed. The fixture writes its YAML files and saved settings first,
 * because the scene has to find them when Launch loads it. StartRun then begins a level, and the
 * tests drive it by felling fighters or completing rooms and letting time run. Results are read
 * from the singleton managers, from Prefs and from counters fed by the fight manager's events.
 */
#include <fmt/core.h>

#include "engine/core/time.h"
#include "engine/data/catalog.h"
#include "engine/prefs/prefs.h"
#include "framework/behaviours/parallax.h"
#include "framework/tools/singleton.h"
#include "game/claw/claw_manager.h"
#include "game/claw/item_manager.h"
#include "game/claw/mox_item.h"
#include "game/claw/tank/tank_shape_handler.h"
#include "game/combat/character.h"
#include "game/combat/fight_manager.h"
#include "game/combat/health.h"
#include "game/combat/hero.h"
#include "game/economy/currency_so.h"
#include "game/heroes/hero_so.h"
#include "game/heroes/hero_system.h"
#include "game/run/game_manager.h"
#include "game/run/game_state_machine.h"
#include "game/run/level_difficulty_multiplier.h"
#include "game/run/level_manager.h"
#include "game/run/mox_singleplayer.h"
#include "game/run/player.h"
#include "game/run/remote_config_loader.h"
#include "game/run/resume_manager.h"
#include "game/run/turn_manager.h"
#include "game/run/wave_manager.h"
#include "support/scene_test.h"

namespace Korvane {
namespace {

using State = GameStateMachine::State;
using testing::ElementsAre;
using testing::SizeIs;

// A level's gems follow 101 + 100 * (level - 1), which gives 301 for level 3 and 401 for level 4.
// The entry under ftueRewards adds a flat 5000, so a total shows at once whether that was paid
// too. Hero fragments begin at level 4.
constexpr std::string_view Levels = R"(
LevelManager:
  levels: probe/sequence
  levelVisuals: [sceneries/woods, sceneries/desert]
  difficultyCategories: [{Name: difficulty_normal}, {Name: difficulty_hard}, {Name: difficulty_brutal}]
  currenciesOnLevelEnd: .
LevelDifficultyMultiplier: {delay: 3, hpMultipliers: [0, 0.5, 1], dmgMultipliers: [0, 0], blockMultipliers: [0, 0]}
CurrenciesOnLevelEnd:
  currencies:
    - MultiGain: {currencies: [currencies/gems], priceLevel: {LinearPrice: {basePrice: 101, increasePrice: 100}}}
    - HeroFragmentGain: {MinimumLevel: 4, baseAmount: 100}
  ftueRewards: [SimpleGain: {MinimumLevel: 3, currency: currencies/gems, priceLevel: {FlatPrice: {price: 5000}}}]
)";

/// The game's own scene with the test's levels. Each has a room of two battles and then the last room.
class RunTest : public SceneTest {
protected:
    // All of this must be in place before Launch, so a test that needs other values overwrites
    // them in its first lines. The last room holds a single battle because a level that ends on a
    // room of two is refused.
    RunTest() {
        AddFile("probe/level", R"(LevelData: {Rooms: [FightMode: {Battles: [[enemies/slime], [enemies/slime]]},
                                                      FightMode: {Battles: [[enemies/slime]], NmyHPMultiplier: 2}]})");
        AddFile("probe/sequence",
                "LevelListSO: {Levels: {length: 10, mainBuffer: [probe/level], circularBuffer: [probe/level]}}");
        AddFile("managers/levels", Levels);
        Prefs::SetBool(GameManager::IS_FIRST_LAUNCH, false);
        // StartRun plays level 3 by default, so a default run is on the newest level.
        Prefs::SetInt(LevelManager::LEVEL_UNLOCKED, 3);
    }

    template <class Manager>
    static Manager& The() {
        return *Singleton::Get<Manager>();
    }

    // The listeners go on after the scene's first frames, so the counters leave out what the start
    // itself raised. A second run within a test adds to the same counts.
    void Launch() {
        RemoteConfigLoader::FetchRecords();
        PerGame<Scene>().Load("game");
        Frames();
        The<FightManager>().onBattleStart.Add(&_witness, [this] { ++battlesStarted; });
        The<FightManager>().onBattleEnded.Add(&_witness, [this] { ++battlesEnded; });
        The<FightManager>().onHeroDefeated.Add(&_witness, [this] { ++heroDefeats; });
    }

    void StartRun(int level = 3) {
        Launch();
        The<GameManager>().StartNewGameNoLoading(level);
        Walk();
    }

    /// Long enough for a victory and the walk to the next battle.
    void Walk() { RunFor(2.5f); }

    // Ends the room outright, whatever battles it still has. One call is enough for a level of two
    // rooms.
    void SkipToLastRoom() {
        The<WaveManager>().CompleteWave();
        Walk();
    }

    static void Fell(Ref<Character> fighter) { fighter->Health->TakeDamage(fighter->Health->Value()); }
    static Ref<Character> Hero() { return The<Player>().Character(); }
    static Ref<Character> Enemy() { return The<FightManager>().Enemies().at(0); }
    static State Now() { return The<GameStateMachine>().CurrentState(); }
    double GemsGained() { return Data<CurrencySO>("currencies/gems")->RecordAmount(); }

    int battlesStarted = 0;
    int battlesEnded = 0;
    int heroDefeats = 0;

private:
    Object _witness;
};

// Loads each faulty file and looks for its complaint among the catalog's errors. The second case
// shows that ending on a fight room is not enough if that room has two battles. The last two turn
// on the order of the keys: a Character ahead of its Health, an Enemy ahead of its Character.
TEST_F(RunTest, DataThatARunCannotPlayIsRefused) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"LevelData: {Rooms: [FightMode: {Battles: [[enemies/slime]]}, Mode: PerkShop]}",
         "a level ends on a fight room"},
        {"LevelData: {Rooms: [FightMode: {Battles: [[enemies/slime], [enemies/slime]]}]}",
         "a level ends on a fight room"},
        {"{extends: managers/levels, LevelDifficultyMultiplier: {delay: 10}}", "the delay must be shorter"},
        {"{extends: rooms/all, children: {PerkShop: {active: true}}}", "the room of PerkShop must start inactive"},
        {"{Character: {Health: .}, Health: {}}", "the Health must come before the Character"},
        {"{Health: {}, Enemy: {Character: .}, Character: {Health: .}}", "must come after its Character"},
    };
    Catalog& catalog = PerGame<Catalog>();
    for (int i = 0; i < Count(cases); ++i) {
        const auto& [yaml, error] = cases[i];
        // The errors pile up over the loop, so the lines past this mark are the ones that belong
        // to the current case.
        const size_t before = catalog.Errors().Lines().size();
        const std::string name = fmt::format("probe/refused{}", i);
        AddFile(name, yaml);
        if (yaml.starts_with("LevelData")) {
            catalog.Get<LevelData>(name);
        } else {
            catalog.Get<SceneObject>(name);
        }
        const std::vector<std::string> errors(catalog.Errors().Lines().begin() + before,
                                              catalog.Errors().Lines().end());
        EXPECT_THAT(errors, testing::Contains(testing::HasSubstr(error))) << yaml;
    }
}

// In these cases the scenery alternates from level 1 on, and level 0 shares that of level 1. The
// category is level / 3, held at the last index: level 6 gives 2, and level 9 would give 3 but
// stays at 2.
TEST_F(RunTest, TheIntroductionSharesItsSceneryAndTheLastCategoryNeverEnds) {
    Launch();
    const LevelManager& levels = The<LevelManager>();
    EXPECT_EQ(levels.MaxLevel(), 6);
    for (const auto& [level, scenery, category] : {std::tuple{0, "woods", 0},
                                                   {1, "woods", 0},
                                                   {2, "desert", 0},
                                                   {3, "woods", 1},
                                                   {6, "desert", 2},
                                                   {9, "woods", 2}}) {
        EXPECT_EQ(levels.GetVisual(level), Data<Level>(std::string("sceneries/") + scenery)) << level;
        // Compares addresses, so the level must refer to the very entry in the list and not to an
        // equal copy.
        EXPECT_EQ(&levels.GetDifficulty(level), &levels.Difficulties()[category]) << level;
    }
}

TEST_F(RunTest, DifficultyAndCoinsFollowTheirCurves) {
    StartRun();
    const LevelDifficultyMultiplier& difficulty = The<LevelDifficultyMultiplier>();
    // With the points 0, 0.5 and 1 and a delay of 3, the first stretch climbs 0.5 over the 7
    // levels from 3 to 10, so level 5 gives 2 / 7 * 0.5 = 1 / 7. Level 12 is still on that line
    // with 9 / 7 * 0.5. Level 13, which is 3 past the ten, is on the next stretch: 0.5 + 3 / 10 *
    // 0.5 = 0.65. Level 22 carries that on to 0.5 + 12 / 10 * 0.5 = 1.1, and level 33 gives the
    // value of level 13 again.
    for (const auto& [level, gain] :
         {std::pair{3, 0.0f}, {5, 1 / 7.0f}, {10, 0.5f}, {12, 4.5f / 7}, {13, 0.65f}, {22, 1.1f}, {33, 0.65f}}) {
        The<LevelManager>().SetCurrentLevel(level);
        EXPECT_FLOAT_EQ(difficulty.GetMultiplier({0, 0.5f, 1}), gain) << level;
    }

    RemoteConfigLoader::LevelDifficultyModifier().Health = 25;
    // Index 99 is far past the level's two rooms, yet the base of 2 matches the NmyHPMultiplier of
    // the last one. The gains are added to it, not multiplied: level 10 gives 2 + 0.5 from the
    // curve + 0.25 from the remote 25. Level 1 has the remote part alone, and level 0 has neither.
    The<WaveManager>().SetWaveIndex(99);
    for (const auto& [level, gain] : {std::pair{0, 2.0f}, {1, 2.25f}, {10, 2.75f}}) {
        The<LevelManager>().SetCurrentLevel(level);
        EXPECT_FLOAT_EQ(difficulty.GetHPMultiplier(), gain) << level;
    }

    RemoteConfigLoader::CoinLevelMultiplier().Value = 10;
    // A value of 10 adds a tenth at levels 2 and 4, compounded: 100 * 1.1 = 110 holds for levels 2
    // and 3, and level 4 gives 110 * 1.1 = 121.
    for (const auto& [level, coins] : {std::pair{1, 100}, {2, 110}, {3, 110}, {4, 121}}) {
        EXPECT_NEAR(difficulty.GetCoinMultiplier(100, level), coins, 1e-9) << level;
    }
}

TEST_F(RunTest, WinningTheNewestLevelPaysInFullAndUnlocksTheNext) {
    StartRun();
    EXPECT_EQ(The<LevelManager>().Attempts(), 1);
    SkipToLastRoom();
    EXPECT_EQ(The<WaveManager>().Best(), 1);
    EXPECT_TRUE(ResumeManager::CanResume());

    Fell(Enemy());
    Walk();
    EXPECT_EQ(Now(), State::Win);
    EXPECT_EQ(Time::Scale(), 0);
    // The 301 gems of level 3 and the 5000 from ftueRewards.
    EXPECT_EQ(GemsGained(), 5301);
    EXPECT_FALSE(ResumeManager::CanResume());
    for (const auto& [key, value] : {std::pair{"LEVEL_UNLOCKED", 4},
                                     {"CURRENT_LEVEL", 4},
                                     {"ATTEMPTS", 0},
                                     {"WAVE_INDEX", 1},
                                     {"FIGHT_WAVE_INDEX", 2},
                                     {"BEST_FIGHT_WAVE_INDEX", 0}}) {
        EXPECT_EQ(Prefs::FindInt(key), value) << key;
    }
}

// The saved list of attempts ends up as one count, here its last value 7, and its key is removed.
// Starting an older level leaves that count as it is, whereas a run on the newest level, as in the
// test above, counts as an attempt.
TEST_F(RunTest, ReplayingAnOlderLevelLeavesTheProgressAlone) {
    Prefs::SetString("ATTEMPTS_BY_LEVEL", R"({"Values":[1,7]})");
    Prefs::SetInt(LevelManager::LEVEL_UNLOCKED, 5);
    StartRun(4);
    SkipToLastRoom();
    // No frame runs between this call and the checks, so the win has to be settled within the
    // call.
    The<WaveManager>().CompleteWave();
    EXPECT_EQ(The<LevelManager>().LevelUnlocked(), 5);
    EXPECT_EQ(The<LevelManager>().CurrentLevel(), 4);
    EXPECT_EQ(The<LevelManager>().Attempts(), 7);
    EXPECT_FALSE(Prefs::FindString("ATTEMPTS_BY_LEVEL"));
    // That is 101 + 3 * 100, with no 5000 on top because the level is not the newest.
    EXPECT_EQ(GemsGained(), 401);

    // Nine tenths of the hundred while other heroes are locked, give or take a fifth.
    const double fragments = The<HeroSystem>().Current()->FragmentPrice.Currency->RecordAmount();
    EXPECT_THAT(fragments, testing::AllOf(testing::Ge(89), testing::Le(120)));
}

TEST_F(RunTest, AFallPaysItsShareAndOneReviveGoesOnWithTheBattle) {
    StartRun();
    // The scratch tells this enemy from a fresh one, so the check after the revive proves that the
    // same battle goes on.
    Enemy()->Health->TakeDamage(1);
    Fell(Hero());
    EXPECT_FALSE(ResumeManager::CanResume());
    RunFor(1.1f);
    EXPECT_EQ(Now(), State::Revive);
    // Half of the 301 for level 3, rounded down, and nothing of the 5000.
    EXPECT_EQ(GemsGained(), 150);

    The<GameManager>().Revive();
    RunFor(0.2f);
    EXPECT_TRUE(Hero()->Health->IsFullLife());
    EXPECT_FALSE(Enemy()->Health->IsFullLife());
    EXPECT_THAT(The<FightManager>().Allies(), SizeIs(1));
    EXPECT_TRUE(The<TurnManager>().IsCharacterTurn(The<Player>().Hero));
    EXPECT_TRUE(ResumeManager::CanResume());
    EXPECT_FALSE(The<MoxSingleplayer>().CanRevive());
}

// The claws go 0.9 seconds after the fall, which ends the turn before the revive screen is up at
// 1.1 seconds. That earlier end must not reach the turn the hero gets on coming back, so it still
// has to be the hero's turn 0.7 seconds after the revive.
TEST_F(RunTest, ATurnThatEndedDuringTheFallDoesNotCutTheRevivedOneShort) {
    StartRun();
    Fell(Hero());
    RunFor(0.9f);
    // The amount is read once, before the first despawn, so the number of calls stays fixed even
    // if the amount changes on the way.
    for (int left = The<ClawManager>().ClawAmount(); left > 0; --left) The<ClawManager>().DespawnClaw();
    RunFor(0.2f);
    The<GameManager>().Revive();
    RunFor(0.7f);
    EXPECT_TRUE(The<TurnManager>().IsCharacterTurn(The<Player>().Hero));
}

// Removing the claws 0.2 seconds after the victory ends the hero's turn during the walk to the
// next battle. One ended turn over two started battles means that this late end did not also close
// the hero's turn in the second.
TEST_F(RunTest, ATurnThatEndsAfterTheVictoryLeavesTheNextBattleAlone) {
    StartRun();
    int heroTurnsEnded = 0;
    const Object witness;
    The<TurnManager>().onTurnEnded.Add(&witness, [&](Ref<ITurnEntity> entity) {
        // The class needs its qualified name, because within the fixture plain Hero finds the
        // static function.
        if (entity.As<Korvane::Hero>()) ++heroTurnsEnded;
    });
    Fell(Enemy());
    RunFor(0.2f);
    for (int left = The<ClawManager>().ClawAmount(); left > 0; --left) The<ClawManager>().DespawnClaw();
    Walk();
    EXPECT_EQ(battlesStarted, 2);
    EXPECT_EQ(heroTurnsEnded, 1);
}

class BothFallTest : public RunTest, public testing::WithParamInterface<std::tuple<bool, bool>> {};
INSTANTIATE_TEST_SUITE_P(, BothFallTest, testing::Combine(testing::Bool(), testing::Bool()));

// Both fall with no frame in between, so the order of the two calls is what decides. A win takes
// the last room and the enemy falling first; the other three combinations lead to the revive
// screen.
TEST_P(BothFallTest, IsOneDefeatUnlessTheFinalEnemyFellFirst) {
    const auto [isFinal, enemyFirst] = GetParam();
    StartRun();
    if (isFinal) SkipToLastRoom();
    // Taken before either falls, since the list of enemies may be empty afterwards.
    const Ref<Character> enemy = Enemy();
    Fell(enemyFirst ? enemy : Hero());
    Fell(enemyFirst ? Hero() : enemy);
    Walk();
    EXPECT_EQ(battlesEnded, 1);
    ASSERT_EQ(Now(), isFinal && enemyFirst ? State::Win : State::Revive);
    if (Now() == State::Win) return;

    // The enemy stays dead through the defeat, so the revived hero finds the battle already won.
    // That leads to the win in the last room, and otherwise to the next battle with its one enemy.
    EXPECT_THAT(The<FightManager>().Enemies(), SizeIs(0));
    The<GameManager>().Revive();
    Walk();
    EXPECT_EQ(Now(), isFinal ? State::Win : State::Gameplay);
    EXPECT_THAT(The<FightManager>().Enemies(), SizeIs(isFinal ? 0 : 1));
}

// The enemy falls while the sword is still in play, so the battle must not end at once. The 4
// seconds, longer than a Walk, cover the rest of the item and the way to the next battle.
TEST_F(RunTest, AVictoryWaitsForTheItemThatWonIt) {
    StartRun();
    ItemManager& items = The<ItemManager>();
    items.PlayItem(Hero(), items.Spawn(Hero(), Data<MoxItem>("items/short_sword")));
    Fell(Enemy());
    EXPECT_EQ(battlesEnded, 0);
    RunFor(4);
    EXPECT_EQ(battlesEnded, 1);
    EXPECT_EQ(battlesStarted, 2);
}

// Leaves once with a victory pending and once with a defeat, then waits at home long enough for
// either to strike. Neither may pay gems, stop time or disturb the new game that follows.
TEST_F(RunTest, LeavingARoomDropsWhateverItHadPending) {
    StartRun();
    for (const bool heroFalls : {false, true}) {
        Fell(heroFalls ? Hero() : Enemy());
        The<GameManager>().ExitGame();
        Walk();
        EXPECT_EQ(Now(), State::Home);
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_THAT(The<FightManager>().Allies(), SizeIs(0));
        EXPECT_THAT(The<FightManager>().Enemies(), SizeIs(0));
        EXPECT_EQ(GemsGained(), 0);

        The<GameManager>().StartNewGameNoLoading(3);
        Walk();
        EXPECT_EQ(Now(), State::Gameplay);
    }

    // The wave is unloaded half a second into the walk to the next room, and the scenery must stop
    // where it then is.
    The<WaveManager>().CompleteWave();
    RunFor(0.5f);
    The<WaveManager>().UnloadWave();
    const Ref<Parallax> strip = The<LevelManager>().Level->Owner().GetInChildren<Parallax>();
    const Vec2 stoppedAt = strip->Owner().Position();
    Walk();
    EXPECT_EQ(strip->Owner().Position(), stoppedAt);
    // One battle from StartRun and one from each of the two new games. A pending victory that
    // slipped through would add another.
    EXPECT_EQ(battlesStarted, 3);
    EXPECT_EQ(heroDefeats, 1) << "a hero who leaves has not fallen";
}

TEST_F(RunTest, ARoomEndsWithItsHealAndHoldsThePickerUntilGameplayReturns) {
    StartRun();
    Fell(Enemy());
    Walk();
    Hero()->Stats.Add(StatType::EndWaveHeal, Stat(0.25f));
    // A health of 1 leaves room for the whole heal, so the maximum does not cut it short.
    Hero()->Health->HealthPoint.Set(1);
    Fell(Enemy());
    RunFor(1);
    EXPECT_EQ(Hero()->Health->Value(), 1 + Hero()->Health->MaxValue() / 4);

    // The one state besides Gameplay and Home in which time runs.
    The<GameStateMachine>().SetCurrentState(State::Minigame);
    Walk();
    // Either sign will do: the picker is open, or the next room has already been entered.
    const auto hasMovedOn = [] { return Now() == State::ItemPicker || The<WaveManager>().WaveIndex() == 1; };
    EXPECT_FALSE(hasMovedOn());
    The<GameStateMachine>().SetCurrentState(State::Gameplay);
    Frames(2);
    EXPECT_TRUE(hasMovedOn());
}

TEST_F(RunTest, TheBagIsSavedByKindAndReadBackWithoutWhatIsUnknown) {
    StartRun();
    const Ref<MoxItem> sword = Data<MoxItem>("items/short_sword");
    const Ref<MoxItem> dagger = Data<MoxItem>("items/dagger");
    // The assignment bypasses AddItem, whose single call then has to save the whole bag. Copies
    // are merged by kind in order of first appearance, so sword, dagger, sword becomes two swords
    // and one dagger.
    The<Player>().Items = {sword, dagger};
    The<Player>().AddItem(sword);
    EXPECT_EQ(Prefs::GetString("ITEMS_IN_TANK"),
              R"({"Values":[{"ItemName":"short_sword","Amount":2},{"ItemName":"dagger","Amount":1}]})");

    The<GameManager>().ReturnToHome();
    // Four saved values cannot be used: an unknown name, a negative amount, a health of 0 and a
    // level of -4. They account for the four warnings, while the two daggers come back and the
    // hero has full health.
    Prefs::SetString("ITEMS_IN_TANK", R"({"Values":[{"ItemName":"gone","Amount":1},{"ItemName":"dagger","Amount":2},
                                                   {"ItemName":"short_sword","Amount":-1}]})");
    Prefs::SetFloat("PLAYER_HEALTH", 0);
    Prefs::SetInt("CURRENT_LEVEL", -4);
    The<GameManager>().ResumeGameNoLoading();
    EXPECT_THAT(The<Player>().Items, ElementsAre(dagger, dagger));
    EXPECT_TRUE(Hero()->Health->IsFullLife());
    EXPECT_THAT(log.TakeWarnings(), SizeIs(4));
}

TEST_F(RunTest, TheStateSavedAtAShutdownIsUsedOnce) {
    Launch();
    GameManager& game = The<GameManager>();
    // The new game comes first and leaves the run that the second pass resumes. Both ways in must
    // reset the saved state, but only resuming may act on it.
    for (const bool resumes : {false, true}) {
        Prefs::SetInt("LAST_GAME_STATE", static_cast<int>(State::ItemPicker));
        resumes ? game.ResumeGameNoLoading() : game.StartNewGameNoLoading(3);
        EXPECT_EQ(Prefs::FindInt("LAST_GAME_STATE"), 0);
        EXPECT_EQ(Now() == State::ItemPicker || The<WaveManager>().WaveIndex() == 1, resumes);
        game.ReturnToHome();
    }
}

TEST_F(RunTest, AFirstLaunchStartsLevelZeroInPlaceOfAnySavedRun) {
    // The constructor has stored false under this key, so it has to go before Launch for the start
    // to count as the first. The run marked as resumable must then be dropped without the popup
    // asking about it.
    Prefs::Delete(GameManager::IS_FIRST_LAUNCH);
    ResumeManager::SetCanResume(true);
    Launch();
    EXPECT_EQ(Now(), State::Gameplay);
    EXPECT_EQ(The<LevelManager>().CurrentLevel(), 0);
    EXPECT_FALSE(At("Canvas/Popups/Resume").IsActive());
    EXPECT_FALSE(ResumeManager::CanResume());
}

TEST_F(RunTest, ItemsLeftInTheTankServeTheRevivedHero) {
    StartRun();
    Fell(Hero());
    Walk();
    The<GameManager>().Revive();
    Walk();

    // An empty tank would let the loop below pass without checking anything.
    ASSERT_FALSE(The<ItemManager>().ItemsInTank().empty());
    for (const MoxItem* item : The<ItemManager>().ItemsInTank()) EXPECT_EQ(item->User, Hero());
}

TEST_F(RunTest, EachFightRoomFurnishesTheTankAnew) {
    AddFile("probe/shape", "{}");
    // Replaces the fixture's level, so it must come before StartRun. The three rooms cover a shape
    // picked by type, one named outright, and none at all.
    AddFile("probe/level", R"(LevelData: {Rooms: [
        FightMode: {Battles: [[enemies/slime]], shapeType: Hard},
        FightMode: {Battles: [[enemies/slime]], shapeType: Force, TankShape: probe/shape},
        FightMode: {Battles: [[enemies/slime]]}]})");
    StartRun();
    const SceneObject& tank = The<WaveManager>().Owner().GetInChildren<TankShapeHandler>()->Owner();
    const auto shapes = [&] {
        std::vector<Ref<SceneObject>> templates;
        for (const SceneObject* shape : tank.Children()) templates.push_back(shape->SourceTemplate());
        return templates;
    };
    // Exactly one shape, which may be any of those listed for the type.
    EXPECT_THAT(shapes(), ElementsAre(testing::AnyOfArray(Data<TankShapeSO>("tanks/hard")->Shapes)));

    The<WaveManager>().CompleteWave();
    Walk();
    EXPECT_THAT(shapes(), ElementsAre(Data<SceneObject>("probe/shape")));

    SkipToLastRoom();
    EXPECT_THAT(shapes(), SizeIs(0));
}

}  // namespace
}  // namespace Korvane
