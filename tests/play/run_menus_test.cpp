/*
 * Tests the menus that interrupt or end a run: the item picker, the pick menu, the revive offer
 * and the summaries after a win or a loss. The fixture's helpers set the stage by changing the
 * live singletons and the remote settings, and then tap the real buttons and let frames run.
 * `closings` counts how often a menu called back, which tells a finished choice from a menu that
 * merely went away. Prices, payments and the order of events are read back from the currencies and
 * from the analytics log.
 */
#include <fmt/format.h>

#include <span>

#include "app/sight/paths.h"
#include "app/sight/sight.h"
#include "engine/core/per_game.h"
#include "engine/data/catalog.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/group.h"
#include "engine/ui/label.h"
#include "framework/rarity/rarity_so.h"
#include "framework/tools/singleton.h"
#include "game/claw/item_manager.h"
#include "game/claw/mox_item.h"
#include "game/combat/character.h"
#include "game/combat/health.h"
#include "game/economy/currency_reward.h"
#include "game/economy/currency_so.h"
#include "game/economy/views/currency_button.h"
#include "game/menus/item_picker_view.h"
#include "game/menus/menu_item_picker.h"
#include "game/menus/menu_pick.h"
#include "game/run/game_manager.h"
#include "game/run/level_manager.h"
#include "game/run/player.h"
#include "game/run/remote_config_loader.h"
#include "game/run/view_manager.h"
#include "game/run/wave_manager.h"
#include "play/first_turn_test.h"

namespace {

using namespace Korvane;
using Playtest::Find;
using Playtest::Sight::GameState;
using Playtest::Sight::State;
using testing::ElementsAre;

class RunMenusTest : public FirstTurnTest {
protected:
    // Four seconds let the video run to its end and the reward arrive; `AbandonVideo` closes it
    // before that.
    void WatchVideo(std::string_view button) {
        Tap(button);
        game->Wait(4);
    }

    // `seconds` is how long the video plays before it is closed. The short wait afterwards lets
    // the screen beneath take over again.
    void AbandonVideo(std::string_view button, double seconds = 1) {
        Tap(button);
        game->Wait(seconds);
        Tap("video/Close");
        game->Wait(0.2);
    }

    // Ends in the revive offer or in the loss, depending on whether the run still has a revive, so
    // callers check the state themselves. A failed assertion here leaves this helper but not the
    // test that called it.
    void Fall() {
        Health& health = *Playtest::Sight::Hero()->Health;
        health.TakeDamage(health.Value());
        ASSERT_TRUE(WaitUntil(Playtest::Sight::IsRunOver));
    }

    void OpenPicker() {
        Singleton::Get<ViewManager>()->OpenPickItemMenu([this] { ++closings; });
        game->Wait(1);
    }

    /// Makes `item` the catalogue's only legendary one, if any, and offers it once in the first room.
    static void OfferForVideo(Ref<MoxItem> item) {
        // Earlier legendary items go first, including one added by a previous call, so the offer
        // can only be `item`. With null nothing is added and there is no legendary item left to
        // offer.
        const Ref<RaritySO> legendary = PerGame<Catalog>().Get<RaritySO>("rarities/legendary");
        std::erase_if(Singleton::Get<ItemManager>()->Items, [&](Ref<MoxItem> x) { return x->Rarity == legendary; });
        // `emplace_back` returns the new entry, through which the item itself is made legendary.
        if (item) Singleton::Get<ItemManager>()->Items.emplace_back(item)->Rarity = legendary;
        RemoteRVLegendaryItem& offer = RemoteConfigLoader::RVLegendaryItemSettings();
        offer.isEnabled = true;
        offer.Waves = {1};
        offer.Limit = 1;
    }

    static void FixRewards(std::vector<Ref<MoxItem>> rewards) {
        // `WaveData()` gives read-only access, so the cast is what lets a test replace the current
        // wave's rewards. The change stays until the next call, which is why tests that need no
        // fixed reward pass an empty list.
        const_cast<LevelData::Wave&>(Singleton::Get<WaveManager>()->WaveData()).FightMode.Rewards = std::move(rewards);
    }

    template <class Offer>
    static int Offers() {
        return Count(Find("ItemPicker/Offers").GetAllInChildren<Offer>());
    }

    static Ref<MoxItem> Item(const std::string& name) { return PerGame<Catalog>().Get<MoxItem>("items/" + name); }
    static CurrencySO& Gold() { return *PerGame<Catalog>().Get<CurrencySO>("currencies/gold"); }
    static Ref<CurrencySO> Gems() { return PerGame<Catalog>().Get<CurrencySO>("currencies/gems"); }
    // Returns the player's own list and not a copy, so it shows what a tap has just added.
    static std::vector<Ref<MoxItem>>& Bag() { return Singleton::Get<Player>()->Items; }

    int closings = 0;
};

TEST_F(RunMenusTest, ThePickerDealsFixedRewardsThenRandomOnesThenTheVideoOffer) {
    const Ref<MoxItem> dagger = Item("dagger");
    const struct {
        size_t fixed;
        Ref<MoxItem> legendary;
        // The picker has three cards, and fixed rewards are dealt first. One fixed reward leaves
        // room for a random one and the video offer; three leave no room for the offer; of four,
        // only three are shown.
        int forVideo;
    } cases[] = {{1, nullptr, 0}, {1, Item("war_hammer"), 1}, {3, Item("war_hammer"), 0}, {4, nullptr, 0}};

    for (const auto& [fixed, legendary, forVideo] : cases) {
        FixRewards(std::vector(fixed, dagger));
        OfferForVideo(legendary);
        OpenPicker();
        EXPECT_EQ(GameState(), State::ItemPicker);
        EXPECT_EQ(Offers<RvItemPickerView>(), forVideo);
        // The video card is counted apart from the plain ones, so the two counts add up to three
        // in every case.
        EXPECT_EQ(Offers<ItemPickerView>(), 3 - forVideo);

        const size_t before = Bag().size();
        // Each case has at least one fixed reward, so the first card is the dagger.
        Tap("First/item_offer/Card");
        EXPECT_EQ(Bag().size(), before + 1);
        EXPECT_EQ(Bag().back(), dagger);
        EXPECT_EQ(GameState(), State::Gameplay);
    }
    // One choice in each of the four cases, and one callback for each choice.
    EXPECT_EQ(closings, 4);
}

TEST_F(RunMenusTest, TheLegendaryOfferNeedsAWholeVideoAndIsLimitedForEachRun) {
    FixRewards({});
    OfferForVideo(Item("war_hammer"));
    OpenPicker();
    // Closing the video early neither grants the item nor closes the picker, so the same card can
    // be tapped again below.
    AbandonVideo("video_item_offer/Card");
    EXPECT_EQ(closings, 0);
    WatchVideo("video_item_offer/Card");
    EXPECT_EQ(closings, 1);
    EXPECT_EQ(Bag().back(), Item("war_hammer"));

    OpenPicker();
    // The watched offer has used up the limit of one. The new run further down starts the count
    // afresh, and the offer is back.
    EXPECT_EQ(Offers<RvItemPickerView>(), 0);

    // Leaves the run while the picker is still open. The picker was opened over another state, and
    // closing it must not put that state in place of Home.
    Singleton::Get<GameManager>()->ExitGame();
    EXPECT_EQ(GameState(), State::Home) << "the picker must not bring back the state that it found";
    Singleton::Get<GameManager>()->StartNewGameNoLoading(0);
    OpenPicker();
    EXPECT_EQ(Offers<RvItemPickerView>(), 1);
    EXPECT_FALSE(IsShown("video_item_offer/Sparkles"));
}

TEST_F(RunMenusTest, RerollsGrowDearerAndOneIsFreeForAVideo) {
    Gold().Add(1000);
    FixRewards({Item("dagger")});
    OpenPicker();
    // Taken after the gold is added and before the first reroll, so that the differences below are
    // the rerolls' prices alone.
    const double full = Gold().Amount();
    Tap("ItemPicker/Reroll/Paid");
    const double first = full - Gold().Amount();
    Tap("ItemPicker/Reroll/Paid");
    EXPECT_GT(first, 0);
    // The total of both rerolls exceeds twice the first only if the second cost more: prices of 10
    // and 15 make 25, which is over 20.
    EXPECT_GT(full - Gold().Amount(), 2 * first);

    WatchVideo("ItemPicker/Reroll/Video");
    EXPECT_FALSE(IsShown("ItemPicker/Reroll/Video"));
    EXPECT_EQ(Offers<ItemOffer>(), 3);
    // A reroll deals everything again, the room's fixed reward too.
    EXPECT_EQ(TextOf("First/item_offer/Card/Paper/Name"), "Dagger");
}

TEST_F(RunMenusTest, APaidRerollReportsWhatItCostAtThePressThoughPayingChangesItsPrice) {
    Gold().Add(1000);
    OpenPicker();
    CurrencyButton& paid = *Find("ItemPicker/Reroll/Paid").Get<CurrencyButton>();
    // Copied now, because the listener below replaces the button's prices while the payment is
    // still going on.
    const double price = paid.Prices.at(0).Price();
    // Paying changes the gold, which calls this and turns the price into 999 gems. A report that
    // read the button after paying would name gems instead of gold.
    Gold().onAmountChanged().Add(&paid, [&] { paid.Initialize({{Gems(), 999}}); });
    Tap("ItemPicker/Reroll/Paid");
    // The listener captures locals of this test by reference, so it is removed under the same key
    // before they go.
    Gold().onAmountChanged().RemoveAll(&paid);

    std::vector<std::string> paidFor;
    for (const Engine::Json& report : Reports()) {
        // Only spending counts here; the 1000 gold given at the start is no payment.
        if (report["event"] == Engine::Json("item_transaction") && report["direction"] == Engine::Json("out"))
            paidFor.push_back(
                fmt::format("{} {}", report["item"].AsString().value_or(""), report["units"].AsNumber().value_or(0)));
    }
    EXPECT_THAT(paidFor, ElementsAre(fmt::format("Gold {}", price)));
}

TEST_F(RunMenusTest, AGameClosedInThePickerRecordsThatState) {
    OpenPicker();
    Quit();
    // `Start` and not `Boot`: the value is read before any frame of the new game has run.
    Start();
    EXPECT_EQ(Prefs::GetInt("LAST_GAME_STATE"), static_cast<int>(State::ItemPicker));
}

TEST_F(RunMenusTest, ThePickMenuCallsBackOnlyAfterAChoiceOrASkip) {
    MenuPick& menu = *Singleton::Get<ViewManager>()->MenuPick;
    // Each call hands the menu a fresh callback. The wait gives it time to open before anything is
    // tapped.
    const auto open = [&] {
        menu.Open([this] { ++closings; });
        game->Wait(1);
    };
    open();
    // Nothing has been added yet, so the menu shows its empty notice. Skipping still counts as an
    // answer and calls back.
    EXPECT_TRUE(IsShown("Pick/Nothing"));
    Tap("Pick/Skip");
    EXPECT_EQ(closings, 1);

    menu.AddChoice(Item("dagger"));
    open();
    EXPECT_FALSE(IsShown("Pick/Nothing"));
    Tap("Pick/Offers/item_offer/Card");
    EXPECT_EQ(Bag().back(), Item("dagger"));
    EXPECT_EQ(closings, 2);

    // Here the reroll video closes the menu without a choice, and below `ExitGame` closes it from
    // outside. Neither calls back, so the count stays at the 2 from the skip and the dagger.
    open();
    WatchVideo("Pick/Reroll/Video");
    EXPECT_FALSE(IsShown("Screens/Pick"));
    open();
    Singleton::Get<GameManager>()->ExitGame();
    EXPECT_FALSE(IsShown("Screens/Pick"));
    EXPECT_EQ(closings, 2);
}

TEST_F(RunMenusTest, AWatchedVideoRevivesOnceInARun) {
    Fall();
    EXPECT_EQ(GameState(), State::Revive);
    game->Wait(1);
    WatchVideo("Revive/Watch");
    ASSERT_EQ(GameState(), State::Gameplay);
    EXPECT_TRUE(Playtest::Sight::Hero()->Health->IsFullLife());

    // The hero must be back in play before it can fall a second time. That fall goes straight to
    // the loss, as the run's one revive is spent.
    ASSERT_TRUE(WaitUntil(Playtest::Sight::IsSteering));
    Fall();
    EXPECT_EQ(GameState(), State::Lose);
    EXPECT_FALSE(IsShown("Lose/Revive"));
    const int rooms = Singleton::Get<LevelManager>()->PrevLevelData().GetRoomCount();
    EXPECT_EQ(TextOf("Summary/Progress/Waves"), "1/" + std::to_string(rooms));
    Tap("Summary/Home");
    EXPECT_EQ(GameState(), State::Home);
}

TEST_F(RunMenusTest, TheCountdownStandsStillBehindAnAbandonedVideo) {
    Fall();
    // One frame lets the clock write its text before it is read.
    game->Frame();
    const int seconds = std::stoi(TextOf("Clock/Seconds"));
    // The video runs for 2.5 seconds, so a clock that went on behind it would show a lower number.
    AbandonVideo("Revive/Watch", 2.5);
    EXPECT_EQ(TextOf("Clock/Seconds"), std::to_string(seconds));

    // If the clock read 5, this waits 4.5 seconds: less than one is left, which must still show as
    // 1 with the offer open. The further second runs it out.
    game->Wait(seconds - 0.5);
    EXPECT_EQ(TextOf("Clock/Seconds"), "1");
    EXPECT_EQ(GameState(), State::Revive);
    game->Wait(1);
    EXPECT_EQ(GameState(), State::Lose);
}

TEST_F(RunMenusTest, AVideoMultipliesWhatTheRunEarnedOnce) {
    // The record's switch is not what decides whether the offer is made.
    RemoteConfigLoader::WinRewardMultiplier().isEnabled = false;
    RemoteConfigLoader::WinRewardMultiplier().Value = 2;
    // The first level as a new player wins it: 100 gold for the level, 190 at its end and 23 picked up; and its gems.
    Gold().Add(23);
    Singleton::Get<LevelManager>()->Rewards = {std::make_shared<CurrencyReward>(&Gold(), 100),
                                               std::make_shared<CurrencyReward>(Gems(), 5)};
    Singleton::Get<LevelManager>()->CompleteLevel();
    const double paid = Gold().RecordAmount();
    ASSERT_EQ(paid, 313);
    const double gems = Gems()->RecordAmount();
    game->Wait(2);
    const SceneObject& cards = Find("Win/Earnings/List/Content");
    // Reads the cards anew at each call, since the video adds more of them to the same list.
    const auto amounts = [&cards] {
        std::vector<std::string> texts;
        for (SceneObject* card : cards.ActiveChildren())
            texts.push_back(card->Find("Amount")->Get<Label>()->PlainText());
        return texts;
    };
    // Each payment shows once: the level's rewards, and then the rest of each currency's gain.
    EXPECT_THAT(amounts(), ElementsAre("x100", "x5", "x213", fmt::format("x{}", gems - 5)));
    EXPECT_EQ(TextOf("Win/Earnings/Multiply/Label"), "Rewards x2");

    AbandonVideo("Win/Earnings/Multiply");
    // An abandoned video pays nothing, and the button can still be used for the whole one below.
    EXPECT_EQ(Gold().RecordAmount(), paid);
    WatchVideo("Win/Earnings/Multiply");
    // The video pays the run's earnings a second time: 313 gold becomes 626. The cards show this
    // as the same four amounts repeated after the first four.
    EXPECT_EQ(Gold().RecordAmount(), 2 * paid);
    EXPECT_EQ(Gems()->RecordAmount(), 2 * gems);
    EXPECT_THAT(amounts(), ElementsAre("x100", "x5", "x213", fmt::format("x{}", gems - 5), "x100", "x5", "x213",
                                       fmt::format("x{}", gems - 5)));
    // With the button disabled, the earnings cannot be multiplied again.
    EXPECT_FALSE(Find("Win/Earnings/Multiply").Get<Group>()->interactable);

    Tap("Win/Home");
    EXPECT_EQ(GameState(), State::Home);
}

TEST_F(RunMenusTest, AMultiplierThatGrantsNothingMoreIsNotOffered) {
    // Neither factor would add anything: 1 leaves the earnings as they are and 0.5 would shrink
    // them.
    for (const float multiplier : {1.0f, 0.5f}) {
        RemoteConfigLoader::WinRewardMultiplier().Value = multiplier;
        // Gives the run something to show, so that the missing offer cannot be put down to an
        // empty summary.
        Gold().Add(120);
        Fall();
        game->Wait(1);
        Tap("Revive/NoThanks");
        game->Wait(3);
        EXPECT_GT(Find("Summary/Earnings/List/Content").ChildCount(), 0) << multiplier;
        EXPECT_EQ(Find("Summary/Earnings/Multiply").Get<Group>()->alpha, 0) << multiplier;
        EXPECT_FALSE(Find("Summary/Earnings/Multiply").Get<Group>()->interactable) << multiplier;
        Tap("Summary/Home");
        // The next factor needs a run of its own, with a hero that can fall and a revive to turn
        // down.
        Singleton::Get<GameManager>()->StartNewGameNoLoading(0);
        ASSERT_TRUE(WaitUntil(Playtest::Sight::IsSteering));
    }
}

TEST_F(RunMenusTest, TheScreensOfARunReportWhatTheyShowAndWhatIsChosenInOrder) {
    Gold().Add(1000);
    FixRewards({});
    OfferForVideo(Item("war_hammer"));
    // The log already holds reports from starting the game; this count lets the check below skip
    // them.
    const size_t before = Reports().size();
    OpenPicker();
    Tap("ItemPicker/Reroll/Paid");
    Tap("First/item_offer/Card");
    const std::string chosen = Bag().back()->Name;

    Fall();
    game->Wait(1);
    AbandonVideo("Revive/Watch");
    WatchVideo("Revive/Watch");
    ASSERT_TRUE(WaitUntil(Playtest::Sight::IsSteering));
    Fall();
    game->Wait(3);
    WatchVideo("Summary/Earnings/Multiply");
    Tap("Summary/Home");

    std::vector<std::string> reports;
    // Kept in a variable because the span only points into it and must not outlive it.
    const std::vector<Engine::Json> all = Reports();
    for (const Engine::Json& report : std::span(all).subspan(before)) {
        const std::string event = report["event"].AsString().value_or("");
        // Of all that is logged, only the events that the player's way through the screens should
        // cause become short words, in the order of the log. The abandoned revive video adds none,
        // so the offer appears once in the list although its button was tapped twice.
        if (event == "video_button_shown") reports.push_back("shown " + report["reward_type"].AsString().value_or(""));
        if (event == "item_chosen") reports.push_back("chosen " + report["properties"]["name"].AsString().value_or(""));
        if (event == "item_transaction" && report["placement"] == Engine::Json("MenuItemSelection"))
            reports.push_back("paid " + report["item"].AsString().value_or(""));
        if (event == "item_transaction" && report["placement"] == Engine::Json("Gameplay"))
            reports.push_back(report["sub_placement"].AsString().value_or(""));
        // Each fall reports a lost game, even the first, which the video then revives; hence the
        // two entries of lost.
        if (event == "game_finished") reports.push_back(report["status"] == Engine::Json(true) ? "won" : "lost");
    }
    // The first fall offers a revive, the second none; the summary offers to multiply what was earned.
    EXPECT_THAT(reports, ElementsAre("shown reroll_items", "shown legendary_item", "paid Gold", "shown legendary_item",
                                     "chosen " + chosen, "lose_game", "lost", "shown revive", "lose_game", "lost",
                                     "shown multiply_rewards"));
}

TEST_F(RunMenusTest, OnlyAReplayReportsTheHeroAndItsPower) {
    GameManager& games = *Singleton::Get<GameManager>();
    Singleton::Get<LevelManager>()->CompleteLevel();
    // The level just completed is played again as level 0, and level 1 follows as a new one.
    // Reports count levels from 1, so the replay appears as level 1 and the new level must add
    // nothing.
    for (const int level : {0, 1}) {
        games.ReturnToHome();
        game->Wait(1);
        games.StartNewGameNoLoading(level);
        game->Wait(1);
    }
    std::vector<std::string> reports;
    for (const Engine::Json& report : Reports()) {
        const std::string event = report["event"].AsString().value_or("");
        if (event == "hero_played" || event == "average_power")
            reports.push_back(event + " " + ToString(report["context"]["level"].AsNumber().value_or(-1)));
    }
    EXPECT_THAT(reports, ElementsAre("hero_played 1", "average_power 1"));
}

}  // namespace
