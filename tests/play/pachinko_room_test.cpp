/*
 * Plays pachinko rooms put at the front of a level's rooms and checks what their slots hold, what
 * the menu offers afterwards, which layout is used and that the bot gets through. The tests edit
 * the level data of the booted game, start a run and wait for claws before they look at the board.
 * Most then call the wave's OnGameComplete themselves, with slot counters set by hand where the
 * count matters, so no ball has to fall. ResetWave deals the same room again.
 */
#include "app/sight/sight.h"
#include "engine/core/per_game.h"
#include "engine/data/catalog.h"
#include "engine/prefs/prefs.h"
#include "engine/scene/scene.h"
#include "framework/tools/singleton.h"
#include "game/claw/claw_manager.h"
#include "game/claw/mox_item.h"
#include "game/menus/item_picker_view.h"
#include "game/menus/menu_pick.h"
#include "game/pachinko/pachinko.h"
#include "game/pachinko/pachinko_slot.h"
#include "game/pachinko/pachinko_wave.h"
#include "game/perks/perk_system.h"
#include "game/run/game_manager.h"
#include "game/run/level_manager.h"
#include "game/run/player.h"
#include "game/run/view_manager.h"
#include "game/run/wave_manager.h"
#include "play/play_test.h"

namespace Korvane {
namespace {

// Gives the catalogue's own object, so a change made through it, as in Prepend, is what the next
// run plays.
template <class T>
Ref<T> Data(const std::string& name) {
    return PerGame<Catalog>().Get<T>(name);
}

/// A later launch whose runs begin with pachinko rooms.
class PachinkoRoomTest : public PlayTest {
protected:
    // The flag is saved before Boot so that the launch already finds it.
    void SetUp() override {
        EditSaves([] { Prefs::SetBool(GameManager::IS_FIRST_LAUNCH, false); });
        Boot();
    }

    // Puts `count` equal rooms before the level's own and returns the first. With one room added,
    // the level's former first room moves to index 1, which is why the tests expect Room() to be 1
    // after leaving. The reference points into the vector, so another insertion into the same
    // level may invalidate it. Call this after Boot and before StartRun.
    static LevelData::Wave& Prepend(std::string_view level, Dropable_e dropable, int count = 1) {
        LevelData::Wave room;
        room.Mode = GameMode::Pachinko;
        room.PachinkoMode.Dropable = dropable;
        std::vector<LevelData::Wave>& rooms = Data<LevelData>("levels/" + std::string(level))->Rooms;
        rooms.insert(rooms.begin(), count, room);
        return rooms.front();
    }

    static void StartRun(int level = 0) { Singleton::Get<GameManager>()->StartNewGameNoLoading(level); }
    static int Room() { return Singleton::Get<WaveManager>()->WaveIndex(); }
    static PachinkoWave& Wave() {
        return *Singleton::Get<WaveManager>()->GetWaveBehaviour<PachinkoWave>(GameMode::Pachinko);
    }
    static Pachinko& Board() { return *PerGame<Scene>().Root().GetInChildren<Pachinko>(SceneObject::Search::All); }
    static MenuPick& Menu() { return *Singleton::Get<ViewManager>()->MenuPick; }
    // An empty name stands for a board without a setup, so a comparison fails cleanly instead of
    // following a null.
    static std::string Layout() { return Board().CurrentSetup() ? Board().CurrentSetup()->Name() : ""; }

    // Call this after starting or resetting a room and before reading the board.
    void AwaitClaws() {
        ASSERT_TRUE(WaitUntil([] { return Singleton::Get<ClawManager>()->HasClawLeft(); }));
    }
};

TEST_F(PachinkoRoomTest, TheSlotsHoldAShuffledMixWithTheirEmptyOnes) {
    Prepend("00", Dropable_e::Both);
    StartRun();
    AwaitClaws();
    std::set<std::string> kinds;
    // Each call to GetObjects draws anew. Four filled slots could all be of one kind by chance, so
    // the kinds are gathered over eight draws, while the size and the single empty slot must hold
    // in each.
    for (int draw = 0; draw < 8; ++draw) {
        const Pachinko::Objects objects = Wave().GetObjects();
        ASSERT_EQ(objects.size(), 5u);
        EXPECT_EQ(std::ranges::count(objects, nullptr), 1);
        for (const auto& object : objects) {
            // The cast gives null for an empty slot too, so the null object adds no kind.
            if (dynamic_cast<PachinkoWave::ItemWrapper*>(object.get())) kinds.insert("item");
            if (dynamic_cast<PachinkoWave::PerkWrapper*>(object.get())) kinds.insert("perk");
        }
    }
    EXPECT_EQ(kinds, (std::set<std::string>{"item", "perk"}));

    // With no perks left to draw, a board meant for both kinds must still fill four slots, all
    // with items.
    Singleton::Get<PerkSystem>()->SetDropables({});
    const Pachinko::Objects items = Wave().GetObjects();
    EXPECT_EQ(std::ranges::count_if(
                  items,
                  [](const auto& object) { return dynamic_cast<PachinkoWave::ItemWrapper*>(object.get()) != nullptr; }),
              4)
        << "items fill in for the missing perks";
}

TEST_F(PachinkoRoomTest, APerkBoardWithNoPerksLeftIsAllEmptyAndItsMenuOnlyLetsThePlayerGoOn) {
    Prepend("00", Dropable_e::Perks);
    Singleton::Get<PerkSystem>()->SetDropables({});
    StartRun();
    // The pool is emptied once more now that the run has started, and the reset then deals the
    // board from the empty pool.
    Singleton::Get<PerkSystem>()->SetDropables({});
    Singleton::Get<WaveManager>()->ResetWave();
    AwaitClaws();
    EXPECT_TRUE(std::ranges::all_of(Board().Slots(), [](const Ref<PachinkoSlot>& slot) { return slot->IsEmpty(); }));
    Wave().OnGameComplete();
    EXPECT_TRUE(IsShown("Pick/Nothing"));
    EXPECT_FALSE(IsShown("Pick/Offers"));
    Tap("Pick/Skip");
    EXPECT_EQ(Room(), 1);
    EXPECT_FALSE(IsShown("Screens/Pick"));
}

TEST_F(PachinkoRoomTest, TheMenuOffersTheBestThreeFilledSlotsAndHidesWithTheRoom) {
    Prepend("00", Dropable_e::Items);
    StartRun();
    AwaitClaws();
    std::vector<Ref<PachinkoSlot>> filled;
    std::ranges::copy_if(Board().Slots(), std::back_inserter(filled),
                         [](const Ref<PachinkoSlot>& slot) { return !slot->IsEmpty(); });
    // The helpers below index four slots, so the count must be certain first.
    ASSERT_EQ(filled.size(), 4u);
    // Sets the balls counted in each filled slot, ends the game and collects what the menu offers.
    // The result is a set, so the checks cover which items are offered and not their order.
    const auto offers = [&](std::array<int, 4> counters) {
        for (int i = 0; i < 4; ++i) filled[i]->Counter = counters[i];
        Wave().OnGameComplete();
        std::set<Ref<MoxItem>> items;
        for (const Ref<ItemPickerView>& offer : Menu().Owner().GetAllInChildren<ItemPickerView>())
            items.insert(offer->Item());
        return items;
    };
    // The reference cast throws if the slot holds something other than an item, which a room of
    // items rules out.
    const auto itemOf = [&](int i) { return dynamic_cast<PachinkoWave::ItemWrapper&>(*filled[i]->Object()).Item; };
    EXPECT_EQ(offers({1, 5, 1, 5}), (std::set{itemOf(1), itemOf(3)})) << "a slot short of its balls offers nothing";
    // Two balls are enough for an offer, where one was not.
    EXPECT_EQ(offers({1, 5, 2, 5}), (std::set{itemOf(1), itemOf(3), itemOf(2)}));
    // All four slots qualify now, with 4, 5, 2 and 5 balls, so the one with 2 drops out.
    EXPECT_EQ(offers({4, 5, 2, 5}), (std::set{itemOf(1), itemOf(3), itemOf(0)})) << "three at most, the fullest";
    ASSERT_TRUE(IsShown("Screens/Pick"));
    // As the debug page's "Complete Wave" does, while the state stays in Gameplay.
    Singleton::Get<WaveManager>()->CompleteWave();
    EXPECT_FALSE(IsShown("Screens/Pick")) << "leaving the room closes its menu";
}

TEST_F(PachinkoRoomTest, TheRoomsLayoutHoldsUntilAGameOnItCompletesAndOnlyWithinTheLevelList) {
    LevelData::Wave& room = Prepend("00", Dropable_e::Items);
    room.PachinkoMode.Setup = Data<SceneObject>("pachinko/layouts/shuttle");
    StartRun();
    AwaitClaws();
    EXPECT_EQ(Layout(), "shuttle");

    // The level now asks for another layout, but no game was completed on the board, so the reset
    // must keep the first one.
    Data<LevelData>("levels/00")->Rooms.front().PachinkoMode.Setup = Data<SceneObject>("pachinko/layouts/garden");
    Singleton::Get<WaveManager>()->ResetWave();
    AwaitClaws();
    EXPECT_EQ(Layout(), "shuttle") << "a room left before its game is over keeps the layout";

    // Completing the game releases the layout, and the next reset takes the one the level names.
    Wave().OnGameComplete();
    Singleton::Get<WaveManager>()->ResetWave();
    AwaitClaws();
    EXPECT_EQ(Layout(), "garden");

    Singleton::Get<GameManager>()->ReturnToHome();
    // Levels count from 0, so the length is the first index after the main list.
    const int past = Singleton::Get<LevelManager>()->Length();
    // Past the main list comes the first level of the looping list.
    Prepend("11", Dropable_e::Items).PachinkoMode.Setup = Data<SceneObject>("pachinko/layouts/garden");
    std::set<std::string> layouts;
    StartRun(past);
    // The room still names the garden layout. If that were followed here, all six games would show
    // it and the set would hold one name.
    for (int game = 0; game < 6; ++game) {
        AwaitClaws();
        // Makes sure that the run really plays the level that was given the pachinko room.
        ASSERT_EQ(Singleton::Get<WaveManager>()->WaveData().Mode, GameMode::Pachinko);
        layouts.insert(Layout());
        Wave().OnGameComplete();
        Singleton::Get<WaveManager>()->ResetWave();
    }
    EXPECT_GT(layouts.size(), 1u) << "past the level list, the board draws its own";
}

TEST_F(PachinkoRoomTest, TheBotDropsItsBallsAndGoesOnWithAPrizeOrWithout) {
    Prepend("00", Dropable_e::Both);
    StartRun();
    AwaitClaws();
    const size_t bag = Singleton::Get<Player>()->Items.size();
    const size_t perks = Singleton::Get<PerkSystem>()->Perks().size();
    // The bot runs in short commands so that the loop ends soon after the room is left, before
    // much of the next one is played.
    for (int second = 0; second < 90 && Room() < 1; ++second) Command("bot 1");
    ASSERT_EQ(Room(), 1);
    int balls = 0;
    // The slots keep their counts after the room is left, so the sum still shows that balls
    // landed.
    for (const Ref<PachinkoSlot>& slot : Board().Slots()) balls += slot->Counter;
    EXPECT_GT(balls, 0);
    // One prize at most, be it an item or a perk. None is allowed too, as the balls may not fill a
    // slot far enough.
    EXPECT_LE(Singleton::Get<Player>()->Items.size() + Singleton::Get<PerkSystem>()->Perks().size(), bag + perks + 1);
    EXPECT_FALSE(IsShown("Screens/Pick"));
    EXPECT_THAT(Board().Balls(), testing::IsEmpty()) << "the board put its balls away with the room";
}

}  // namespace
}  // namespace Korvane
