/*
 * Plays whole runs through the bot and checks what outlives a win, a kill or a quit. The fixture
 * sends text commands to the game and reads JSON back, so a test sees a run as snapshots of its
 * state, room, tank and hero. The tests boot, let the bot play up to a chosen moment, and may
 * close the game there and boot again to compare. Save edits come before the boot that has to read
 * them.
 */
#include "engine/prefs/prefs.h"
#include "framework/tools/singleton.h"
#include "game/claw/item_manager.h"
#include "game/combat/hero.h"
#include "game/run/turn_manager.h"
#include "play/play_test.h"

namespace Korvane {
namespace {

using Engine::Json;
namespace Prefs = Engine::Prefs;

class RunPlayTest : public PlayTest {
protected:
    Json State() { return Command("state"); }

    /// Lets the bot play until `condition` holds. False when the run ends or stalls first.
    bool PlayUntil(const std::function<bool()>& condition) {
        // The condition is asked before each slice, so one that already holds costs no play, and
        // 2000 slices of 0.1 cap the bot at 200.
        for (int move = 0; move < 2000 && !condition(); ++move) {
            if (Command("bot 0.1")["stopped"] != "time") return false;
        }
        return condition();
    }

    Korvane::Object witness;
};

TEST_F(RunPlayTest, TheBotWinsTheFirstLaunchAndGoesOnToTheNextLevel) {
    Boot();
    // What a claw lets go of must be in the pipe before the hero's turn is over.
    int lateItems = 0;
    Singleton::Get<ItemManager>()->onItemEnteredPipeline.Add(&witness, [&](Ref<MoxItem>) {
        if (!Singleton::Get<TurnManager>()->CurrentEntity().As<Hero>()) ++lateItems;
    });
    EXPECT_EQ(State()["state"], "Gameplay");
    EXPECT_EQ(State()["level"], 0);

    ASSERT_EQ(Command("bot 900")["stopped"], "run_ended");
    EXPECT_EQ(State()["state"], "Win");

    ASSERT_EQ(Command("bot 1800")["stopped"], "run_ended");
    EXPECT_EQ(State()["level"], 1);
    EXPECT_EQ(lateItems, 0);
    // An ordinary game keeps its log for trouble.
    EXPECT_THAT(log.TakeWarnings(), testing::IsEmpty());
    EXPECT_THAT(log.TakeInfos(), testing::IsEmpty());
}

TEST_F(RunPlayTest, AKilledRunResumesWithItsBagAndTheHealthOnEnteringTheRoom) {
    EditSaves([] { Prefs::SetBool("IS_MOXA_FIRST_LAUNCH", false); });
    Boot();
    ASSERT_TRUE(PlayUntil([&] { return State()["room"] == 2; }));
    const std::string bag = Prefs::GetString("ITEMS_IN_TANK");
    const Json health = State()["hero"]["health"];
    // The kill has to fall after the snapshot, with items already in the pipe: the resume must go
    // back to what was held on entering the room, not to the moment of the kill.
    ASSERT_TRUE(PlayUntil([&] { return State()["pipe"] != 0; }));
    Kill();

    Boot();
    game->Wait(1);
    EXPECT_EQ(State()["state"], "Home");
    Tap("Resume/Frame/Content/Accept");
    ASSERT_TRUE(WaitUntil([&] { return State()["steering"] == true; }));
    game->Wait(2);

    EXPECT_EQ(State()["room"], 2);
    EXPECT_EQ(State()["hero"]["health"], health);
    EXPECT_EQ(Prefs::GetInt("ATTEMPTS"), 2);
    // Counts go up by the save and down by the tank: 3 saved and 3 found leave 0. An item that was
    // never saved starts from the map's default of 0 and ends at -1, so extras fail just as losses
    // do.
    std::map<std::string, int> missing;
    const Json saved = *Json::Parse(bag);
    for (const Json& entry : saved["Values"].Elements())
        missing[*entry["ItemName"].AsString()] = *entry["Amount"].AsInt();
    const Json state = State();
    for (const Json& item : state["tank"].Elements()) --missing[*item["name"].AsString()];
    EXPECT_THAT(missing, testing::Each(testing::Pair(testing::_, 0)));
}

TEST_F(RunPlayTest, ARunClosedInTheItemPickerResumesThere) {
    EditSaves([] { Prefs::SetBool("IS_MOXA_FIRST_LAUNCH", false); });
    Boot();
    ASSERT_TRUE(PlayUntil([&] { return State()["state"] == "ItemPicker"; }));
    Quit();

    Boot();
    ASSERT_TRUE(PlayUntil([&] { return State()["state"] != "Home"; }));
    EXPECT_EQ(State()["state"], "ItemPicker");
    EXPECT_EQ(State()["room"], 0);
    ASSERT_TRUE(PlayUntil([&] { return State()["room"] == 1; }));
    EXPECT_EQ(Command("bot 900")["stopped"], "run_ended");
}

TEST_F(RunPlayTest, ATapOnAnItemOpensItsCardAndLeavesTheClawWaiting) {
    Boot();
    ASSERT_TRUE(PlayUntil([&] { return State()["room"] == 1; }));
    ASSERT_TRUE(WaitUntil([&] { return State()["steering"] == true; }));
    game->Wait(3);
    // Read after the wait, because the tap goes to where the item lies at this moment.
    const std::vector<Json> at = State()["tank"].Elements().at(0)["at"].Elements();
    Command(fmt::format("tap {} {}", at[0].Text(), at[1].Text()));
    game->Wait(0.5);
    EXPECT_TRUE(IsShown("ItemInfo"));
    EXPECT_EQ(State()["steering"], true);
}

}  // namespace
}  // namespace Korvane
