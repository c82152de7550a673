/*
 * Plays the daily minigame from the home screen through its widget, end menu, video and replay,
 * and checks payouts, cooldowns and analytics. The fixture writes the saves first, boots to the
 * home screen, and then moves the clock on by hand instead of waiting for hours. What the player
 * sees is read back as short texts, and what was reported is read from the analytics log in the
 * save folder. Killing and booting again between steps shows that the state lives in the saves.
 */
#include <fmt/core.h>

#include "app/sight/paths.h"
#include "app/sight/sight.h"
#include "engine/core/per_game.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/core/utc_text.h"
#include "engine/data/catalog.h"
#include "engine/localization/localization.h"
#include "engine/platform/folders.h"
#include "engine/prefs/json.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/group.h"
#include "framework/tools/digit_extension.h"
#include "framework/tools/singleton.h"
#include "game/daily/daily_minigame.h"
#include "game/economy/currency_so.h"
#include "game/run/game_manager.h"
#include "game/run/level_manager.h"
#include "game/run/remote_config_loader.h"
#include "game/tutorials/tutorial_manager.h"
#include "play/play_test.h"
#include "playtest/driver.h"
#include "playtest/habits/habits.h"

namespace Korvane {
namespace {

using namespace std::chrono_literals;
using Playtest::Find;
using Playtest::Sight::GameState;
using Playtest::Sight::State;
using testing::HasSubstr;
using testing::MatchesRegex;

constexpr std::string_view Widget = "Battle/DailyGame";
constexpr std::string_view Menu = "Screens/Daily";
// Matches a time such as 03:59:07.
constexpr const char* Countdown = "[0-9]{2}:[0-9]{2}:[0-9]{2}";

/// The home screen of a player who has reached level 3, and has played the daily game before unless `firstGame`. The
/// daily game is played through its screens, steering the claws by hand, and the game is killed between the steps of a
/// day.
class DailyTest : public PlayTest {
protected:
    // The saves are edited before the boot that reads them. The tutorial key marks the explanation
    // of the minigame as already seen, so that it does not hold up the play.
    void BootHome(bool firstGame = false) {
        EditSaves([firstGame] {
            Prefs::SetBool(GameManager::IS_FIRST_LAUNCH, false);
            Prefs::SetInt(LevelManager::LEVEL_UNLOCKED, 3);
            Prefs::SetInt(LevelManager::CURRENT_LEVEL, 3);
            if (!firstGame) Prefs::SetInt("TUTORIAL_daily_pachinko", 1);
        });
        Relaunch();
    }

    // Kills a running game if there is one, so it serves for the first boot as well. At most five
    // popups are answered, with half a second between them; if more are left, the check for the
    // home state fails.
    void Relaunch() {
        if (game) Kill();
        Boot();
        game->Wait(1);
        for (int popup = 0; popup < 5 && Playtest::Habits::AnswerPopup(*game); ++popup) game->Wait(0.5);
        ASSERT_EQ(GameState(), State::Home);
    }

    /// Moves the wall clock on, and gives the countdowns a moment to notice.
    void Advance(std::chrono::seconds time) {
        // Counted from the game's present clock, so successive calls add up: 4h - 1min and then
        // 2min come to 4h + 1min.
        Command("clock " + ToRoundTripText(Time::UtcNow() + time));
        game->Wait(2);
    }

    /// Taps the widget and waits for the game that it launches.
    void Launch() {
        Tap(std::string(Widget));
        ASSERT_TRUE(WaitUntil([] { return GameState() == State::Minigame; }, 5));
    }

    /// Watches the video that a tap on `button` asks for, to its end.
    void WatchVideo(std::string_view button) {
        Tap(button);
        game->Wait(1);
        ASSERT_TRUE(IsShown("video"));
        ASSERT_TRUE(WaitUntil([] { return !IsShown("video"); }, 5));
    }

    /// Drops every ball, each a little aside, until the end menu shows.
    void PlayToTheEnd() {
        // The drags end at -120, -60, 0, 60 and 120 beside the middle in turn, since step % 5 - 2
        // runs from -2 to 2. The bound of 400 steps turns a game that never ends into a failure
        // instead of a hang. If the menu already shows, nothing is played.
        for (int step = 0; step < 400 && !IsShown(Menu); ++step) {
            if (Playtest::Sight::IsSteering()) game->Drag({540, 480}, {540 + 60.0f * (step % 5 - 2), 480}, 0.3);
            game->Wait(0.25);
        }
        ASSERT_TRUE(IsShown(Menu));
        game->Wait(1);
    }

    void GoHome() {
        Tap(std::string(Menu) + "/Home");
        ASSERT_TRUE(WaitUntil([] { return GameState() == State::Home; }, 2));
        game->Wait(0.5);
    }

    static bool IsInteractable(std::string_view path) { return Find(path).Get<Button>()->IsInteractable(); }

    /// What the widget says, and whether it takes a video and lights its badge.
    static std::string Face() {
        // The parts come in a fixed order, which the expected texts have to follow: a widget that
        // offers the replay and draws attention to it reads "Play now video badge".
        return fmt::format("{}{}{}{}", TextOf(std::string(Widget) + "/Label"),
                           IsInteractable(Widget) ? "" : " disabled",
                           IsShown(std::string(Widget) + "/Video") ? " video" : "",
                           IsShown(std::string(Widget) + "/Badge") ? " badge" : "");
    }

    static CurrencySO& Currency(std::string_view name) {
        return *PerGame<Catalog>().Get<CurrencySO>(fmt::format("currencies/{}", name));
    }

    /// The analytics reports of that event, in order.
    std::vector<Engine::Json> Reports(std::string_view event) {
        std::vector<Engine::Json> reports;
        // Read anew on each call. The log holds one JSON object per line, and the empty piece
        // after the last line break is skipped.
        const std::string log = saves.Read("analytics.jsonl");
        for (const std::string_view line : Split(log, '\n')) {
            if (line.empty()) continue;
            Engine::Json report = Engine::Json::Parse(line).value();
            if (report["event"] == event) reports.push_back(std::move(report));
        }
        return reports;
    }

    // Room for a changed copy of the game data, so that the shipped data stays as it is.
    TempFolder data;
};

TEST_F(DailyTest, TheFreeGamePaysOnceAndComesBackWhenItsCooldownEnds) {
    BootHome();
    EXPECT_EQ(Face(), "Play now badge");
    const double gold = Currency("gold").Amount();
    const double gems = Currency("gems").Amount();
    Launch();
    // The hint to steer comes up for a player who waits, as in a run.
    game->Wait(5);
    EXPECT_EQ(Find("Battle/Hint").Get<Group>()->alpha, 1);
    PlayToTheEnd();
    // Winnings are measured as differences, since the player may hold currency already.
    const double goldWon = Currency("gold").Amount() - gold;
    const double gemsWon = Currency("gems").Amount() - gems;
    // Where the balls land decides between gold and gems, so only the sum is sure to be above
    // zero.
    EXPECT_GT(goldWon + gemsWon, 0);
    EXPECT_EQ(TextOf(std::string(Menu) + "/Winnings/Gold/Amount"), DigitExtension::Format(goldWon));
    EXPECT_EQ(TextOf(std::string(Menu) + "/Winnings/Gems/Amount"), DigitExtension::Format(gemsWon));
    // Less than a minute of the four hours has run off.
    EXPECT_THAT(TextOf(std::string(Menu) + "/Next/Timer"), MatchesRegex("03:59:[0-9]{2}"));
    EXPECT_TRUE(IsShown(std::string(Menu) + "/Replay"));

    GoHome();
    // The winnings were paid by the time the end menu showed, and going home does not pay them
    // again.
    EXPECT_EQ(Currency("gold").Amount(), gold + goldWon);
    EXPECT_EQ(Face(), "Play now video badge");
    ASSERT_EQ(Reports("minigame").size(), 1u);
    const std::vector<Engine::Json> trades = Reports("item_transaction");
    ASSERT_GE(trades.size(), 2u);
    // Other trades may come earlier in the log, so only the last two are looked at: gold first,
    // then gems.
    for (const auto& [trade, item, won] :
         {std::tuple{trades[trades.size() - 2], "Gold", goldWon}, std::tuple{trades.back(), "Gems", gemsWon}}) {
        EXPECT_EQ(trade["placement"], "DailyMinigame");
        EXPECT_EQ(trade["item"], item);
        EXPECT_EQ(trade["units"].AsNumber(), won);
    }

    Relaunch();
    EXPECT_EQ(Face(), "Play now video badge");
    // One minute short of the four hours changes nothing; the two minutes that follow carry the
    // clock past them.
    Advance(4h - 1min);
    EXPECT_EQ(Face(), "Play now video badge");
    Advance(2min);
    EXPECT_EQ(Face(), "Play now badge");
    Launch();
    PlayToTheEnd();
    EXPECT_GT(Currency("gold").Amount() + Currency("gems").Amount(), gold + goldWon + gems + gemsWon);
}

// Its claws drop balls, which the hint of a fight's claws, that grab, would get wrong.
TEST_F(DailyTest, TheFirstGameExplainsItselfBeforeTheFirstBallAndItsHintTellsOfDropping) {
    BootHome(true);
    Launch();
    const SceneObject& text = Singleton::Get<TutorialManager>()->TextBox();
    ASSERT_TRUE(WaitUntil([&] { return text.IsActive(); }, 2));
    EXPECT_EQ(TextOf(Playtest::PathOf(text) + "/Label"), Translate("tutorial_daily_pachinko"));
    // Passes only if the text is still up after five seconds.
    EXPECT_FALSE(WaitUntil([&] { return !text.IsActive(); }, 5)) << "the text waits for the player";
    EXPECT_TRUE(Playtest::Sight::IsSteering()) << "before the first ball";
    // Steering is what dismisses the text; no tap on it is needed.
    game->Drag({540, 480}, {600, 480}, 0.3);
    EXPECT_FALSE(text.IsActive());

    // It has given way to the steering hint.
    ASSERT_TRUE(WaitUntil([] { return Find("Battle/Hint").Get<Group>()->alpha == 1; }, 10));
    EXPECT_EQ(TextOf("Battle/Hint/Label"), Translate("pachinko_steering_hint"));
    PlayToTheEnd();
    GoHome();
    // Past the four hours, so the widget launches the free game and asks for no video.
    Advance(5h);
    Launch();
    EXPECT_FALSE(WaitUntil([&] { return text.IsActive(); }, 3)) << "once is enough";
    PlayToTheEnd();
    GoHome();

    // A fight's claws grab again.
    Tap("Battle/Play");
    // The minigame has changed the hint's text before, so the run must set its own again.
    ASSERT_TRUE(WaitUntil(Playtest::Sight::IsSteering));
    EXPECT_EQ(TextOf("Battle/Hint/Label"), Translate("steering_hint"));
}

TEST_F(DailyTest, OneReplayForAVideoFitsIntoEachFreeCooldown) {
    BootHome();
    Launch();
    PlayToTheEnd();
    GoHome();
    Advance(1h);

    Tap(std::string(Widget));
    game->Wait(1);
    // Leaving the video early earns no game and does not use up the replay. The tap on the widget
    // has put out the badge, though.
    Tap("video/Close");
    game->Wait(1);
    EXPECT_EQ(GameState(), State::Home);
    EXPECT_EQ(Face(), "Play now video");

    WatchVideo(Widget);
    ASSERT_TRUE(WaitUntil([] { return GameState() == State::Minigame; }, 5));
    PlayToTheEnd();
    // The replay is spent and the free game still cooling down, so there is nothing left to offer.
    EXPECT_FALSE(IsShown(std::string(Menu) + "/Replay"));
    GoHome();
    EXPECT_THAT(Face(), MatchesRegex(std::string(Countdown) + " disabled"));

    Relaunch();
    EXPECT_THAT(Face(), MatchesRegex(std::string(Countdown) + " disabled"));
    // A tap on the disabled widget must neither leave the home screen nor start a third game.
    game->Tap(Playtest::PathOf(Find(Widget)));
    game->Wait(2);
    EXPECT_EQ(GameState(), State::Home);
    EXPECT_EQ(Reports("minigame").size(), 2u);

    // The free game comes back first, while the replay still waits.
    Advance(3h);
    // One hour and three hours have passed since the free game, plus the short waits, which brings
    // the clock beyond four hours.
    EXPECT_EQ(Face(), "Play now badge");
    // More than five hours after the first game the face is unchanged: as long as the free game is
    // ready, the widget asks for no video.
    Advance(1h + 1min);
    EXPECT_EQ(Face(), "Play now badge");
}

TEST_F(DailyTest, TheEndMenuReplaysForAVideoAndTheReplayLeavesTheFreeGameAlone) {
    BootHome();
    Launch();
    PlayToTheEnd();
    WatchVideo(std::string(Menu) + "/Replay");
    // Waiting for the menu to go matters, because PlayToTheEnd stops at once when it finds the
    // menu showing.
    ASSERT_TRUE(WaitUntil([] { return GameState() == State::Minigame && !IsShown(Menu); }, 5));
    EXPECT_EQ(Reports("minigame").size(), 2u);

    // The free game comes back while the replay is played, and the replay's end does not take it away.
    Advance(4h + 1min);
    PlayToTheEnd();
    EXPECT_FALSE(IsShown(std::string(Menu) + "/Replay"));
    GoHome();
    EXPECT_EQ(Face(), "Play now badge");
    // Without a stored reload time no cooldown is pending, so the end of the replay has not
    // started one for the free game.
    EXPECT_FALSE(Prefs::FindString(DailyMinigame::RELOAD_KEY));
}

TEST_F(DailyTest, EveryCurrencyOfTheSlotsIsReportedWithItsOwnGain) {
    std::filesystem::copy(Folders().data, data.Path(), std::filesystem::copy_options::recursive);
    std::string board = data.Read("daily/pachinko.yaml");
    // Turns both gem prizes of the copied board into fragments. Should the board no longer contain
    // one of these texts, find gives npos and replace throws, so the test cannot go on with an
    // unchanged board.
    for (const std::string_view gems : {"currencies/gems, Amount: 1", "currencies/gems, Amount: 3"}) {
        board.replace(board.find(gems), gems.size(), "currencies/fragments, Amount: 3");
    }
    data.Write("daily/pachinko.yaml", board);
    // Has to be set before the boot, which loads the data.
    options.dataFolder = data.Path();
    BootHome();
    // Held before the game, so that a gain measured from the run's start would count them.
    Currency("fragments").Add(50);
    const double before = Currency("fragments").Amount();
    Launch();
    PlayToTheEnd();
    const std::vector<Engine::Json> trades = Reports("item_transaction");
    ASSERT_GE(trades.size(), 2u);
    // The report uses its own name for the currency, not the catalog's "fragments". Its units must
    // be the gain alone, without the 50 added above.
    EXPECT_EQ(trades.back()["item"], "HeroFragments");
    EXPECT_EQ(trades.back()["units"].AsNumber(), Currency("fragments").Amount() - before);
}

TEST_F(DailyTest, TheBotPlaysTheFreeGameFromHomeAndThenARun) {
    BootHome();
    // The bot moves in steps of 0.5 until a run has begun. The limit of 600 steps keeps a bot that
    // wanders between screens from running on forever, and one that stalls fails at once.
    for (int move = 0; move < 600 && GameState() != State::Gameplay; ++move) {
        ASSERT_NE(Command("bot 0.5")["stopped"], "stalled");
    }
    ASSERT_EQ(GameState(), State::Gameplay);
    EXPECT_EQ(Reports("minigame").size(), 1u);
    // One game makes two trades, gold and gems, so a count of 2 also rules out a second payout.
    EXPECT_EQ(std::ranges::count_if(Reports("item_transaction"),
                                    [](const Engine::Json& trade) { return trade["placement"] == "DailyMinigame"; }),
              2);
    EXPECT_FALSE(Singleton::Get<DailyMinigame>()->CanPlayNoRv());
}

TEST_F(DailyTest, TheShopTabLightsItsBadgeForEachNewDayAndForGems) {
    constexpr std::string_view Badge = "Tabs/Shop/Badge";
    BootHome();
    EXPECT_TRUE(IsShown(Badge));
    Tap("Tabs/Shop");
    EXPECT_FALSE(IsShown(Badge));
    // Losing gems leaves the badge dark; only a gain lights it, even with the tab open.
    Currency("gems").Clear();
    EXPECT_FALSE(IsShown(Badge));
    Currency("gems").Add(5);
    EXPECT_TRUE(IsShown(Badge));
    // Puts the badge out again, so that after the relaunch only a new day can light it.
    Tap("Tabs/Shop");

    Relaunch();
    EXPECT_FALSE(IsShown(Badge));
    // Ten seconds before midnight UTC. After 2 seconds it is still the same day, and 12 more lead
    // to 00:00:04 of the next, when the badge must light without a relaunch.
    Command("clock 2030-01-01T23:59:50Z");
    game->Wait(2);
    EXPECT_FALSE(IsShown(Badge));
    game->Wait(12);
    EXPECT_TRUE(IsShown(Badge));
}

TEST_F(DailyTest, ACooldownOfNoTimeOrOfADayOrMoreIsRefused) {
    const std::pair<const char*, const char*> refused[] = {
        {"[0, 0, 0]", "longer than nothing"},
        {"[]", "longer than nothing"},
        {"[24, 0, 0]", "shorter than a day"},
    };
    for (const auto& [time, reason] : refused) {
        SCOPED_TRACE(time);
        // Doubled braces are fmt's way to write single ones, so the first round saves
        // "RemoteMinigame: {Time: [0, 0, 0]}". It is written before the boot, which reads it.
        saves.Write("remote_config.yaml", fmt::format("RemoteMinigame: {{Time: {}}}", time));
        Boot();
        // A refused time leaves the four hours in force, and the single warning gives the reason.
        EXPECT_EQ(RemoteConfigLoader::MinigameSettings().ToTimeSpan(), 4h);
        EXPECT_THAT(log.TakeWarnings(), testing::ElementsAre(HasSubstr(reason)));
        Kill();
    }
}

}  // namespace
}  // namespace Korvane
