/*
 * Plays out battles at a claw machine built from YAML and checks where each item ends up. Tests
 * skip the claws' catching: they spawn an item and set it down in the tank or on the pipe, then
 * let frames run. A test action notes plays and clean-ups in a diary kept per game, which is
 * compared along with the bag, the tank, the pool and the count of finished turns. Item files must
 * be added before the scene is loaded, and the scene before anything is spawned. A second fixture
 * puts one more object into the same machine.
 */
#include "engine/scene/pool.h"
#include "framework/tools/singleton.h"
#include "game/claw/claw_manager.h"
#include "game/claw/item_dropper.h"
#include "game/claw/item_manager.h"
#include "game/claw/minigame.h"
#include "game/claw/mox_item.h"
#include "game/claw/tank/water.h"
#include "game/combat/character.h"
#include "game/combat/hero.h"
#include "game/effects/effect_action.h"
#include "game/run/game_manager.h"
#include "game/run/player.h"
#include "game/run/turn_manager.h"
#include "support/scene_test.h"

using namespace Engine;
using namespace Korvane;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

namespace {

using Names = std::vector<std::string>;

/// What the items' actions have done, in order.
struct Diary {
    Names lines;
};

/// Takes half a second, and notes its plays and clean-ups.
class NotedAction final : public EffectAction {
public:
    // The action sits on a child of the item, so the name is found through the parents. The
    // half-second wait gives RunUntilPlaying a span in which to see the play.
    Routine Play(SharedEffectData) override {
        PerGame<Diary>().lines.push_back("play " + Owner().GetInParents<MoxItem>()->Name);
        co_await Seconds(0.5f);
    }
    void Cleanup() override { PerGame<Diary>().lines.push_back("cleanup"); }
};

template <class List>
Names NamesOf(const List& items) {
    Names names;
    for (const MoxItem* item : items) names.push_back(item->Name);
    return names;
}

/// A hero below a machine whose two claws do nothing but wait for a second each. Tests do the catching.
class ItemsTest : public SceneTest {
protected:
    ItemsTest() {
        Register<NotedAction>();
        AddItem("sword");
        AddItem("shield");
        AddItem("bomb", ", isOneTimer: true");
        AddItem("coin", ", IsPlayedOnEnter: true");
    }

    // flags is pasted right behind the name inside the MoxItem map, so it must begin with a comma,
    // as in "Name: bomb, isOneTimer: true}".
    void AddItem(const std::string& name, const std::string& flags = "") {
        AddFile("test/" + name, R"(
extends: templates/tank_item
children: {Action: {NotedAction: {}}}
MoxItem: {Icon: items/dice, LocalizationKey: item_dagger, DescriptionLocalizationKey: item_dagger, Description: plain,
          Rarity: rarities/common, Category: categories/attack, Name: )" +
                                    name + flags + "}");
    }

    void SetUp() override { Load(); }

    // The run's managers stay asleep: the machine needs only their events and lists.
    void Load(const std::string& furniture = "{}") {
        // StartingItems is empty, so the bag holds only what a test brings about. The two claws
        // wait one second each, so a turn left alone takes about two seconds. furniture becomes
        // the value of one YAML key and has to be a flow map in braces.
        LoadScene(R"(
Run: {active: false, Player: {}, GameManager: {}}
Turns: managers/turns
Fight: managers/fight
Claws: managers/claws
Stage:
  active: false
  children:
    Items:
      extends: managers/items
      ItemManager: {Items: [test/sword, test/shield, test/bomb], ItemsToSpawnFirst: [test/sword], StartingItems: []}
    Hero: {extends: fighters/knight, position: [-2.7, -6.1]}
    Furniture: )" +
                  furniture + R"(
    Machine:
      ItemsHandler: {center: ./SpawnArea, boundSize: [4, 1], pipe: ./Pipe}
      ClawSpawner: {spawnPoint: ./Queue}
      ClawSequencer: {sequences: [Wait: {timer: 1}]}
      ClawmachineMinigame:
        {machineSpawner: ., itemsHandler: ., controlSequencer: ., overrideClawSpawn: true,
         clawMachines: [claws/standard, claws/standard]}
      children:
        Tank: machine/tank
        Pipe: machine/pipe
        Queue: {position: [-20, 6]}
        SpawnArea: {position: [1.1, 1.3]}
)");
        // Run stays inactive, so its components are entered as singletons by hand. This comes
        // before Stage is activated, so that they are in place when its objects wake.
        Singleton::Set(&At<Player>("Run"));
        Singleton::Set(&At<GameManager>("Run"));
        At("Stage").SetActive(true);
        At<Player>("Run").Hero = At<Hero>("Stage/Hero");
        items = At<ItemManager>("Stage/Items");
        machine = At<Minigame>("Stage/Machine");
        hero = At<Character>("Stage/Hero");
    }

    Ref<MoxItem> Template(const std::string& name) { return Data<MoxItem>("test/" + name); }

    // The two frames let the triggers at the new position react. When this returns, the item may
    // already have been played, swapped or put into the pool.
    Ref<MoxItem> Place(const std::string& name, Vec2 position) {
        const Ref<MoxItem> item = items->Spawn(hero, Template(name));
        item->Owner().SetPosition(position);
        Frames(2);
        return item;
    }

    Ref<MoxItem> Catch(const std::string& name) { return Place(name, At("Stage/Machine/Pipe").Position()); }

    void BeginTurn() {
        machine->Begin([this] { ++completions; });
    }

    // Gives up after 300 frames instead of hanging. A failed ASSERT_TRUE leaves only this helper;
    // the calling test still runs on.
    void RunUntilPlaying() {
        for (int frame = 0; frame < 300 && !items->IsItemPlaying(); ++frame) Frames();
        ASSERT_TRUE(items->IsItemPlaying());
    }

    Names Bag() const { return NamesOf(items->ItemsToSpawn()); }
    static const Names& Plays() { return PerGame<Diary>().lines; }

    Ref<ItemManager> items;
    Ref<Minigame> machine;
    Ref<Character> hero;
    int completions = 0;
};

// The scene lists sword under ItemsToSpawnFirst. Of three swords, two fall ahead of the shields
// and one after them, although the player's list starts with a shield.
TEST_F(ItemsTest, FirstItemsDropBeforeAndAfterTheRestOfTheBag) {
    const Ref<MoxItem> sword = Template("sword");
    At<Player>("Run").Items = {Template("shield"), sword, sword, Template("shield"), sword};
    machine->Initialize();
    BeginTurn();
    EXPECT_EQ(items->ItemsInTank().size(), 1u);
    RunFor(0.5f);

    EXPECT_THAT(NamesOf(items->ItemsInTank()), ElementsAre("sword", "sword", "shield", "shield", "sword"));
    EXPECT_THAT(Bag(), IsEmpty());
}

// Each clean-up comes before the next play, so plays do not overlap. Three halves of a second fit
// well into the five seconds.
TEST_F(ItemsTest, CaughtItemsPlayInTurnAndAllButOneTimersReturnToTheBag) {
    Catch("sword");
    Catch("bomb");
    Catch("shield");
    RunFor(5);

    EXPECT_THAT(Plays(), ElementsAre("play sword", "cleanup", "play bomb", "cleanup", "play shield", "cleanup"));
    EXPECT_THAT(Bag(), ElementsAre("sword", "shield"));
    EXPECT_THAT(items->ItemsInPipeline(), IsEmpty());
    EXPECT_THAT(items->ItemsInTank(), IsEmpty());
}

// Catch runs only two frames, so the play is noted but its clean-up is not. The coin reaches the
// bag once its half second is over.
TEST_F(ItemsTest, AnItemPlayedOnEnteringSkipsThePipe) {
    Catch("coin");
    EXPECT_THAT(Plays(), ElementsAre("play coin"));
    EXPECT_FALSE(items->IsItemPlaying());
    EXPECT_THAT(items->ItemsInPipeline(), IsEmpty());
    RunFor(1);
    EXPECT_THAT(Bag(), ElementsAre("coin"));
}

// With two duplicators and a combo rate of 2, one caught sword plays four times, yet it enters the
// pipeline once and returns once.
TEST_F(ItemsTest, ACombosRepeatAndADuplicateAddNothingToTheBag) {
    int entries = 0;
    items->onItemEnteredPipeline.Add(hero.Get(), [&] { ++entries; });
    items->AddDuplicator(hero, [](MoxItem&) { return true; });
    items->AddDuplicator(machine, [](MoxItem&) { return true; });
    hero->Stats.Add(StatType::ComboRate, Stat(2));
    Catch("sword");
    RunFor(5);

    EXPECT_EQ(std::ranges::count(Plays(), "play sword"), 4);
    EXPECT_EQ(entries, 1);
    EXPECT_THAT(Bag(), ElementsAre("sword"));
    for (const MoxItem* reused : items->Spawn(hero, Template("sword"), 2)) EXPECT_FALSE(reused->IsOneTimer);
}

// The 1 covers a single item: sword leaves neither a play nor a clean-up but still returns to the
// bag, and shield plays normally.
TEST_F(ItemsTest, ABlockedItemIsUsedUpWithoutEffect) {
    hero->SetCanLaunchAction(1);
    Catch("sword");
    Catch("shield");
    RunFor(3);

    EXPECT_THAT(Plays(), ElementsAre("play shield", "cleanup"));
    EXPECT_THAT(Bag(), ElementsAre("sword", "shield"));
}

// At 1.8 seconds the second claw is still waiting, so sword is caught within the turn and is
// playing when no claw is left. Completion waits for that play too, and a later catch must not
// raise the count again.
TEST_F(ItemsTest, TheTurnCompletesOnceAfterTheLastClawAndTheLastPlay) {
    BeginTurn();
    RunFor(1.8f);
    Catch("sword");
    RunUntilPlaying();
    EXPECT_EQ(Singleton::Get<ClawManager>()->ClawAmount(), 0);
    EXPECT_EQ(completions, 0);
    RunFor(0.6f);
    EXPECT_EQ(completions, 1);

    Catch("shield");
    RunFor(3);
    EXPECT_EQ(completions, 1);
}

TEST_F(ItemsTest, LosingEveryClawEndsTheTurn) {
    BeginTurn();
    Singleton::Get<ClawManager>()->DespawnClaw();
    Singleton::Get<ClawManager>()->DespawnClaw();
    Frames(2);
    EXPECT_EQ(completions, 1);
}

// The turn takes both items out of the pipe unplayed. shield falls into the tank again, but the
// one-timer bomb does not. The 2.5 seconds cover both claws' waits.
TEST_F(ItemsTest, RidersLeftFromBeforeATurnDropAgainAndDoNotHoldItUp) {
    Catch("shield");
    Catch("bomb");
    BeginTurn();
    RunFor(2.5f);

    EXPECT_EQ(completions, 1);
    EXPECT_THAT(Plays(), IsEmpty());
    EXPECT_THAT(NamesOf(items->ItemsInTank()), ElementsAre("shield"));
}

// Only the item in the pipe goes to the pool; shield stays in the tank. The turn's callback is not
// called even after the claws' time is up.
TEST_F(ItemsTest, AReviveEmptiesThePipeAndDropsTheTurn) {
    BeginTurn();
    Place("shield", {1, 0});
    const Ref<MoxItem> rider = Catch("sword");
    At<GameManager>("Run").onRevive.Raise();
    EXPECT_TRUE(Pool::Holds(rider->Owner()));
    // The pipe lets go of it too, or it would carry it off again once the pool hands it out.
    ASSERT_EQ(Place("sword", {2, 0}), rider);
    EXPECT_NEAR(rider->Owner().Position().x, 2, 0.1f);
    RunFor(3);

    EXPECT_EQ(completions, 0);
    EXPECT_THAT(Plays(), IsEmpty());
    EXPECT_THAT(NamesOf(items->ItemsInTank()), ElementsAre("shield", "sword"));
}

// Switching the machine off clears it while sword plays, shield is in the pipe and bomb lies in
// the tank. The last catch shows that the interrupted play does not block later ones.
TEST_F(ItemsTest, ClearingPutsAwayEveryItemAndCleansUpThePlay) {
    BeginTurn();
    const ItemManager::ItemList all = {Catch("sword"), Catch("shield"), Place("bomb", {1, 0})};
    RunUntilPlaying();
    At("Stage/Machine").SetActive(false);
    At("Stage/Machine").SetActive(true);
    RunFor(3);

    EXPECT_THAT(Plays(), ElementsAre("play sword", "cleanup"));
    for (const MoxItem* item : all) EXPECT_TRUE(Pool::Holds(item->Owner())) << item->Name;
    EXPECT_EQ(completions, 0);

    Catch("shield");
    RunUntilPlaying();
}

// All four are marked, but three leave the tank first: one is despawned, one becomes a bomb and
// one goes down the pipe. Only shield is left to return.
TEST_F(ItemsTest, OnlyDeletedItemsStillInTheTankReturnAtTheEndOfTheHerosTurn) {
    const ItemManager::ItemList marked = {Place("shield", {0, 0}), Place("sword", {1, 0}), Place("sword", {2, 0}),
                                          Place("sword", {3, 0})};
    for (const Ref<MoxItem>& item : marked) items->DeletedItem.Add(item);
    items->DespawnItem(*marked[1]);
    items->ReplaceItem(marked[2], Template("bomb"));
    marked[3]->Owner().SetPosition(At("Stage/Machine/Pipe").Position());
    Frames(2);

    At<TurnManager>("Turns").onTurnEnded.Raise(nullptr);
    EXPECT_THAT(Bag(), IsEmpty());
    At<TurnManager>("Turns").onTurnEnded.Raise(At<Hero>("Stage/Hero"));
    EXPECT_THAT(Bag(), ElementsAre("shield"));
    EXPECT_THAT(NamesOf(items->ItemsInTank()), ElementsAre("bomb"));
}

// The list now reads sword, shield, bomb, sword. Without the ignored bomb and the repeated sword,
// a request for five yields two.
TEST_F(ItemsTest, TheDropperOffersEachItemOnceAndNoneThatItIgnores) {
    DataErrors errors;
    const DataNode::Ptr yaml = ParseYaml("{rarityRates: {rarities/common: 1}, toIgnore: [test/bomb]}", "test", errors);
    Fields fields(*yaml, errors);
    ItemDropper dropper;
    dropper.Describe(fields);
    items->Items.push_back(Template("sword"));

    EXPECT_THAT(NamesOf(dropper.Drop(5)), UnorderedElementsAre("sword", "shield"));
}

TEST_F(ItemsTest, TheCatalogueRefusesTwoItemsOfOneName) {
    AddFile("test/twin", "extends: test/sword");
    AddFile("test/items",
            "{extends: managers/items, ItemManager: {Items: [test/sword, test/twin], StartingItems: []}}");
    PerGame<Catalog>().Get<SceneObject>("test/items");
    EXPECT_THAT(PerGame<Catalog>().Errors().Lines(), ElementsAre(testing::HasSubstr("two items are named 'sword'")));
}

TEST_F(ItemsTest, EveryItemOfTheGameFillsInItsDescription) {
    EXPECT_EQ(Template("sword")->GetDescription(hero), Translate("item_dagger")) << "in the player's language";
    AddFile("test/keyless", "{extends: test/sword, MoxItem: {Name: keyless, DescriptionLocalizationKey: ''}}");
    EXPECT_EQ(Template("keyless")->GetDescription(hero), "plain");
    // The expression must match the whole text, so a description may be neither empty nor contain
    // a brace, as an unfilled placeholder would.
    for (const std::string& name : PerGame<Catalog>().Names("items/")) {
        EXPECT_THAT(Data<MoxItem>(name)->GetDescription(hero), testing::MatchesRegex("[^{}]+")) << name;
    }
}

/// The same machine with one piece of furniture.
class TankTest : public ItemsTest {
protected:
    // Left empty so that each test calls Load itself, with its own furniture.
    void SetUp() override {}

    static constexpr auto Zone = "position: [1, 0], BoxCollider: {trigger: true, layer: Zone, size: [2, 1]}, ";

    void LoadZone(const std::string& components) { Load("{" + (Zone + components) + "}"); }
};

TEST_F(TankTest, APlatformStopsOnItsLimitAndWaitsThere) {
    Load(R"({Body: {type: Kinematic}, Platform: {body: ., type: Horizontal, limits: [-1, 0.5], speed: 1.1,
             startingDirection: 1, waitTimesAtLimit: [0, 1]}})");
    RunFor(0.5f);
    EXPECT_EQ(At("Stage/Furniture").Position().x, 0.5f);
    RunFor(0.9f);
    EXPECT_EQ(At("Stage/Furniture").Position().x, 0.5f);
    RunFor(0.5f);
    EXPECT_LT(At("Stage/Furniture").Position().x, 0.2f);
}

// The second sword's exit starts the timer afresh. At 0.9 seconds after it the lid is still away,
// though well over a second has passed since the first exit; at 1.1 it is back.
TEST_F(TankTest, ABlockerReturnsOnlyAWholeTimerAfterTheLastExit) {
    LoadZone("BlockerHandler: {blocker: ./Lid, timer: {Duration: 1}}, children: {Lid: {}}");
    items->DespawnItem(*Place("sword", {1, 0}));
    RunFor(0.8f);
    const Ref<MoxItem> second = Place("sword", {1, 0});
    RunFor(0.1f);
    items->DespawnItem(*second);
    RunFor(0.9f);
    EXPECT_FALSE(At("Stage/Furniture/Lid").IsActive());
    RunFor(0.2f);
    EXPECT_TRUE(At("Stage/Furniture/Lid").IsActive());
}

TEST_F(TankTest, ACardSwapsTheItemsInItsTable) {
    LoadZone("CreditCard: {itemSwapDico: {test/sword: test/bomb}}");
    Place("sword", {0.5f, 0});
    Place("shield", {1.5f, 0});
    EXPECT_THAT(NamesOf(items->ItemsInTank()), UnorderedElementsAre("bomb", "shield"));
}

// sword would become bomb and bomb sword again without end, so the table is refused when the
// catalogue builds the card, before an item can touch it.
TEST_F(TankTest, ACardWhoseSwapsNeverEndIsRefused) {
    AddFile("test/card", "CreditCard: {itemSwapDico: {test/sword: test/bomb, test/bomb: test/sword}}");
    PerGame<Catalog>().Get<SceneObject>("test/card");
    EXPECT_THAT(PerGame<Catalog>().Errors().Lines(), ElementsAre(testing::HasSubstr("circle")));
}

TEST_F(TankTest, AKillZoneTakesItemsOutOfTheBattle) {
    LoadZone("ItemDespawner: {}");
    EXPECT_TRUE(Pool::Holds(Place("sword", {1, 0})->Owner()));
    EXPECT_THAT(items->ItemsInTank(), IsEmpty());
    EXPECT_THAT(Bag(), IsEmpty());
}

// The first sword starts about 2 from the magnet, inside its reach of 2.5; the other starts about
// 4.5 away and must stay behind.
TEST_F(TankTest, AMagnetPullsWhatIsWithinReach) {
    Load(R"({position: [3.5, -0.5], Body: {type: Kinematic},
             Magnet: {attractionForce: 900, attractionRadius: 2.5, attractableLayer: [Item]}})");
    const Ref<MoxItem> near = Place("sword", {1.5f, -0.4f});
    const Ref<MoxItem> far = Place("sword", {-1, -0.4f});
    RunFor(3);
    EXPECT_GT(near->Owner().Position().x, 2.5f);
    EXPECT_LT(far->Owner().Position().x, 0);
}

// Setting the state reports sword, which already lies in the water, and entering reports shield.
// With a turnDuration of 2, each FillDown takes half the level: the first leaves 0.5, the second
// switches water and level off.
TEST_F(TankTest, WaterTouchesItsItemsInEachStateAndDrainsInSteps) {
    LoadZone("Water: {root: ./Level, renderer: ./Level, turnDuration: 2}, children: {Level: {SpriteRenderer: {}}}");
    Water& water = At<Water>("Stage/Furniture");
    SceneObject& level = At("Stage/Furniture/Level");
    Place("sword", {1, 0});

    Names touched;
    Water::State_s acid;
    acid.onItemTouch.Add(&water, [&](Ref<MoxItem> item) { touched.push_back(item->Name); });
    water.FillUp();
    water.SetState(acid);
    Place("shield", {1.8f, 0});
    EXPECT_THAT(touched, ElementsAre("sword", "shield"));

    water.FillDown();
    RunFor(0.6f);
    EXPECT_EQ(level.LocalScale().y, 0.5f);
    EXPECT_TRUE(water.IsActive());
    water.FillDown();
    RunFor(0.6f);
    EXPECT_FALSE(water.IsActive());
    EXPECT_FALSE(level.IsActive());
}

}  // namespace
