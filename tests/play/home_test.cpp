#include <fmt/core.h>

#include "app/sight/paths.h"
#include "app/sight/sight.h"
#include "engine/core/per_game.h"
#include "engine/data/catalog.h"
#include "engine/platform/display.h"
#include "engine/prefs/json.h"
#include "engine/prefs/prefs.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/slider.h"
#include "framework/scroll/virtualized_scroll_snapper.h"
#include "framework/sound/sound_manager.h"
#include "framework/tools/singleton.h"
#include "game/combat/character.h"
#include "game/combat/health.h"
#include "game/heroes/hero_so.h"
#include "game/heroes/hero_system.h"
#include "game/home/button_menu.h"
#include "game/home/level_view.h"
#include "game/run/game_manager.h"
#include "game/run/level_manager.h"
#include "play/play_test.h"
#include "playtest/habits/habits.h"
#include "playtest/targets.h"
#include "services/provider.h"

namespace Korvane {
namespace {

using Playtest::Find;
using Playtest::Sight::GameState;
using Playtest::Sight::State;
using testing::ElementsAre;
using testing::ElementsAreArray;
namespace Prefs = Engine::Prefs;

class HomeTest : public PlayTest {
protected:
    /// Boots onto the home screen, with levels up to `newest` open.
    void BootHome(int newest) {
        EditSaves([newest] {
            Prefs::SetBool(GameManager::IS_FIRST_LAUNCH, false);
            Prefs::SetInt(LevelManager::LEVEL_UNLOCKED, newest);
            Prefs::SetInt(LevelManager::CURRENT_LEVEL, newest);
        });
        Boot();
        game->Wait(1);
        // Offers may greet a player who has come this far.
        for (int popup = 0; popup < 5 && Playtest::Habits::AnswerPopup(*game); ++popup) game->Wait(0.5);
        ASSERT_EQ(GameState(), State::Home);
    }

    static ButtonMenu::State_e Tab(std::string_view name) {
        return Find(fmt::format("Tabs/{}", name)).Get<ButtonMenu>()->State();
    }

    /// Centres the carousel on a level, as a flick that comes to rest there would.
    void CentreOn(int level) {
        Find("Levels/Row").Get<VirtualizedScrollSnapper>()->SnapTo(level);
        game->Wait(0.8);
    }

    /// The carousel's cards by level, with their scale and looks.
    static std::string Card(int level) {
        for (SceneObject* row : Find("Levels/Row/Content").ActiveChildren()) {
            const Ref<LevelSelectorView> view = row->Get<LevelSelectorView>();
            if (view->Level() != level) continue;
            SceneObject& card = *row->Find("Card");
            return fmt::format("{} {}{}{}", card.LocalScale().x, card.Find("Done")->IsActiveSelf() ? "done" : "",
                               card.Find("Locked")->IsActiveSelf() ? "locked" : "",
                               card.Find("Ray")->IsActiveSelf() ? "ray" : "");
        }
        return "none";
    }

    void WaitForRun() {
        ASSERT_TRUE(WaitUntil([] { return GameState() == State::Gameplay; }, 10));
    }

    /// Plays the bot until `condition` holds; false when the bot stalls or the run ends first.
    bool BotUntil(const std::function<bool()>& condition) {
        for (int move = 0; move < 4000 && !condition(); ++move) {
            if (Command("bot 0.1")["stopped"] == "stalled") return false;
        }
        return condition();
    }

    /// Drags the shop's column up until a button whose path ends so can be tapped.
    bool ScrollShopTo(std::string_view ending) {
        for (int drag = 0; drag < 12; ++drag) {
            for (const Playtest::Target& target : Playtest::Targets()) {
                if (target.path.ends_with(ending)) return true;
            }
            game->Drag({540, 1400}, {540, 1100}, 0.3);
            game->Wait(0.8);
        }
        return false;
    }
};

TEST_F(HomeTest, OpensOnBattleWithTheNewestLevelAndPlaysIt) {
    BootHome(7);
    EXPECT_EQ(TextOf("LevelCard/Name"), "Level 7");
    EXPECT_EQ(TextOf("LevelCard/Difficulty"), "hard");
    EXPECT_TRUE(IsShown("Pages/Battle"));
    EXPECT_FALSE(IsShown("Pages/Shop"));
    EXPECT_EQ(Tab("Battle"), ButtonMenu::State_e::Selected);
    for (const char* open : {"Shop", "Equipment", "Heroes", "Talents"})
        EXPECT_EQ(Tab(open), ButtonMenu::State_e::Unselected);
    EXPECT_EQ(Find("Tabs/Battle").Size().x, 296);

    Tap("Battle/Play");
    WaitForRun();
    EXPECT_EQ(Command("state")["level"], 7);
}

TEST_F(HomeTest, AnIdleHomeDrawsFewerFramesUntilTouched) {
    BootHome(3);
    const int full = Engine::PerGame<Engine::Display>().targetFrameRate;
    EXPECT_GE(full, 60);
    game->Wait(GameManager::SecondsToIdle + 0.5);
    EXPECT_EQ(Engine::PerGame<Engine::Display>().targetFrameRate, GameManager::IdleFrameRate);

    game->Down({540, 1500});
    EXPECT_EQ(Engine::PerGame<Engine::Display>().targetFrameRate, full);
    game->Up();
    Tap("Battle/Play");
    WaitForRun();
    game->Wait(GameManager::SecondsToIdle + 0.5);
    EXPECT_EQ(Engine::PerGame<Engine::Display>().targetFrameRate, full);
}

TEST_F(HomeTest, TabsShowOnePageAndLockedOnesTurnTapsAway) {
    BootHome(2);
    Tap("Tabs/Shop");
    game->Wait(0.6);
    EXPECT_TRUE(IsShown("Pages/Shop/ShopPage"));
    EXPECT_FALSE(IsShown("Pages/Battle"));
    EXPECT_EQ(Find("Tabs/Shop").Size().x, 296);
    EXPECT_EQ(Find("Tabs/Battle").Size().x, 196);

    // Every tab of the game has its page now, so one is locked here.
    ButtonMenu& talents = *Find("Tabs/Talents").Get<ButtonMenu>();
    talents.Lock();
    game->Frame();
    Tap("Tabs/Talents");
    EXPECT_EQ(Tab("Talents"), ButtonMenu::State_e::Locked);
    EXPECT_EQ(Tab("Shop"), ButtonMenu::State_e::Selected);
    EXPECT_TRUE(IsShown("Pages/Shop"));

    // Only the locked look keeps taps away: a locked tab that is told to stays locked, and one that is selected is.
    talents.Unselect();
    EXPECT_EQ(talents.State(), ButtonMenu::State_e::Locked);
    talents.Select();
    EXPECT_EQ(talents.State(), ButtonMenu::State_e::Selected);
    EXPECT_FALSE(IsShown("Tabs/Talents/Locked"));
}

TEST_F(HomeTest, ALevelChosenInTheCarouselIsShownUntilTheWayBackHome) {
    BootHome(7);
    Tap("LevelCard/Island");
    ASSERT_TRUE(IsShown("Home/Levels"));
    game->Wait(0.8);
    EXPECT_EQ(Card(7), "1 ray");
    EXPECT_EQ(Card(6), "0.8 done");
    EXPECT_EQ(Card(8), "0.8 locked");

    CentreOn(3);
    EXPECT_EQ(Card(3), "1 done");
    Tap("Levels/Choose");
    EXPECT_FALSE(IsShown("Home/Levels"));
    EXPECT_EQ(TextOf("LevelCard/Name"), "Level 3");
    EXPECT_EQ(TextOf("LevelCard/Difficulty"), "normal");

    // The card's piece of scenery was made anew, and its tap still opens the carousel. A locked level is not chosen.
    Tap("LevelCard/Island");
    game->Wait(0.8);
    EXPECT_EQ(Card(3), "1 done");
    CentreOn(9);
    Tap("Levels/Choose");
    EXPECT_FALSE(IsShown("Home/Levels"));
    EXPECT_EQ(TextOf("LevelCard/Name"), "Level 3");

    Tap("Tabs/Shop");
    Tap("Tabs/Battle");
    EXPECT_EQ(TextOf("LevelCard/Name"), "Level 3");
    Tap("Battle/Play");
    WaitForRun();
    EXPECT_EQ(Command("state")["level"], 3);
    Singleton::Get<GameManager>()->ExitGame();
    game->Wait(0.5);
    EXPECT_EQ(GameState(), State::Home);
    EXPECT_EQ(TextOf("LevelCard/Name"), "Level 7");
}

TEST_F(HomeTest, TheFirstLevelIsTheTutorialAndTheHeroStandsOnTheNewest) {
    BootHome(1);
    EXPECT_TRUE(IsShown("LevelCard/Island/woods_piece/Hero"));
    Tap("LevelCard/Island");
    game->Wait(0.8);
    CentreOn(0);
    EXPECT_EQ(Card(0), "1 done");
    Tap("Levels/Choose");
    EXPECT_EQ(TextOf("LevelCard/Name"), "Tutorial");
    EXPECT_FALSE(IsShown("LevelCard/Island/woods_piece/Hero"));
}

TEST_F(HomeTest, TheLastLevelOfAllHasACardPastTheChaptersSceneries) {
    const int last = 15;
    BootHome(last);
    ASSERT_EQ(Singleton::Get<LevelManager>()->MaxLevel(), last);
    Tap("LevelCard/Island");
    game->Wait(0.8);
    EXPECT_EQ(Card(last), "1 ray");
    EXPECT_EQ(Card(last - 1), "0.8 done");
}

TEST_F(HomeTest, SettingsSetTheVolumesAtOnceAndSlideTheSwitch) {
    BootHome(1);
    Tap("Top/Menu");
    ASSERT_TRUE(IsShown("Home/Settings"));
    SoundManager& sound = *Singleton::Get<SoundManager>();
    EXPECT_EQ(Find("Music/Slider").Get<Slider>()->Value(), sound.MusicVolumeScale());

    Tap("Music/Slider");
    EXPECT_NEAR(sound.MusicVolumeScale(), 0.5f, 0.01f);
    Tap("Sounds/Slider");
    EXPECT_NEAR(sound.EffectVolumeScale(), 0.5f, 0.01f);

    const bool haptics = Services::Sdk().hapticsEnabled;
    const Slider& knob = *Find("Vibration/Slider").Get<Slider>();
    EXPECT_EQ(knob.Value(), haptics ? 1 : 0);
    Tap("Settings/Frame/Content/VibrationRow/Vibration");
    EXPECT_EQ(Services::Sdk().hapticsEnabled, !haptics);
    game->Wait(0.1);
    EXPECT_GT(knob.Value(), 0.2f);
    EXPECT_LT(knob.Value(), 0.8f);
    game->Wait(0.2);
    EXPECT_EQ(knob.Value(), haptics ? 0 : 1);

    Tap("Settings/Frame/Content/Privacy");
    game->Wait(0.5);
    ASSERT_TRUE(IsShown("privacy"));
    Tap("privacy/Frame/Content/Done");
    game->Wait(0.5);
    Tap("Settings/Frame/Close");
    EXPECT_FALSE(IsShown("Home/Settings"));

    Quit();
    Boot();
    EXPECT_NEAR(Singleton::Get<SoundManager>()->MusicVolumeScale(), 0.5f, 0.01f);
}

TEST_F(HomeTest, TheChapterTrackOpensAtTheFirstLaunchAfterItsLevel) {
    BootHome(1);
    EXPECT_FALSE(IsShown("Battle/RewardTrack"));
    EXPECT_EQ(TextOf("TrackLock/Label"), "The chapter track opens at level 2");

    Singleton::Get<GameManager>()->StartNewGameNoLoading(1);
    Singleton::Get<LevelManager>()->CompleteLevel();
    game->Wait(2);
    Tap("Win/Home");
    game->Wait(1);
    EXPECT_TRUE(IsShown("Battle/TrackLock"));
    EXPECT_FALSE(IsShown("Battle/RewardTrack"));

    Quit();
    Boot();
    game->Wait(1);
    EXPECT_FALSE(IsShown("Battle/TrackLock"));
    EXPECT_TRUE(IsShown("Battle/RewardTrack"));
}

TEST_F(HomeTest, TheBotGoesFromHomeThroughAWinAndAFallAndBackThreeTimes) {
    // A hero at its top level wins whatever chance deals: what is looked at here is the way home and back.
    EditSaves([] { Prefs::SetInt("HERO_knight", 8); });
    BootHome(1);
    const auto isHome = [] { return GameState() == State::Home; };
    std::vector<bool> finished;
    const LevelManager& levels = *Singleton::Get<LevelManager>();
    for (int round = 0; round < 3; ++round) {
        ASSERT_EQ(Command("bot 1800")["stopped"], "run_ended");
        ASSERT_EQ(GameState(), State::Win) << "round " << round;
        for (int room = 0; room < levels.PrevLevelData().GetRoomCount(); ++room) finished.push_back(true);
        ASSERT_TRUE(BotUntil(isHome));

        ASSERT_TRUE(BotUntil(Playtest::Sight::IsSteering));
        Health& health = *Playtest::Sight::Hero()->Health;
        health.TakeDamage(health.Value());
        ASSERT_TRUE(WaitUntil(Playtest::Sight::IsRunOver));
        finished.push_back(false);
        ASSERT_TRUE(BotUntil(isHome));
    }

    // Each fight room is reported as it starts and as it ends, won or lost; a win then pays, and a fall pays its share
    // before the room's end and the offer of a revive.
    std::vector<bool> reported;
    std::vector<std::string> ends;
    std::string last = "game_finished";
    for (const Engine::Json& report : Reports()) {
        const std::string event = report["event"].AsString().value_or("");
        std::string end;
        if (event == "game_started" || event == "game_finished") {
            EXPECT_NE(event, last);
            last = event;
        }
        if (event == "game_finished") reported.push_back(report["status"] == Engine::Json(true));
        if (event == "game_finished" && report["status"] == Engine::Json(false)) end = "lost";
        // What the bot buys at home between runs is left out: only the levels' ends count here.
        const Engine::Json& paid = report["sub_placement"];
        if (event == "item_transaction" && (paid == Engine::Json("win_game") || paid == Engine::Json("lose_game")))
            end = paid.AsString().value_or("");
        if (event == "video_button_shown" && report["reward_type"] == Engine::Json("revive")) end = "revive";
        if (!end.empty() && (ends.empty() || ends.back() != end)) ends.push_back(end);
    }
    EXPECT_THAT(reported, ElementsAreArray(finished));
    const std::vector<std::string> round = {"win_game", "lose_game", "lost", "revive"};
    std::vector<std::string> rounds;
    for (int i = 0; i < 3; ++i) rounds.insert(rounds.end(), round.begin(), round.end());
    EXPECT_THAT(ends, ElementsAreArray(rounds));
}

TEST_F(HomeTest, TheBotCancelsAStoreSheetThatItFindsOpen) {
    BootHome(2);
    Tap("Tabs/Shop");
    ASSERT_TRUE(ScrollShopTo("WitchCard/Buy"));
    Tap("WitchCard/Buy");
    game->Wait(0.5);
    ASSERT_TRUE(IsShown("store/Sheet"));
    Command("bot 2");
    EXPECT_FALSE(IsShown("store/Sheet"));
    EXPECT_FALSE(Singleton::Get<HeroSystem>()->IsHeroUnlocked(*PerGame<Catalog>().Get<HeroSO>("heroes/witch")));
}

TEST_F(HomeTest, TheWitchIsSoldForGoodAndARestoreBringsHerBack) {
    BootHome(2);
    const auto isUnlocked = [] {
        return Singleton::Get<HeroSystem>()->IsHeroUnlocked(*PerGame<Catalog>().Get<HeroSO>("heroes/witch"));
    };
    const std::string saved = "HERO_" + PerGame<Catalog>().Get<HeroSO>("heroes/witch")->Name;
    Tap("Tabs/Shop");
    ASSERT_TRUE(ScrollShopTo("WitchCard/Buy"));

    Tap("WitchCard/Buy");
    game->Wait(0.5);
    Tap("store/Sheet/Cancel");
    game->Wait(0.5);
    EXPECT_FALSE(isUnlocked());
    EXPECT_TRUE(IsShown("WitchCard/Buy"));

    Tap("WitchCard/Buy");
    game->Wait(0.5);
    Tap("store/Sheet/Buy");
    game->Wait(1);
    EXPECT_TRUE(isUnlocked());
    EXPECT_EQ(TextOf("HeroUnlocked/Name"), "Witch");
    Tap("HeroUnlocked/Continue");
    EXPECT_TRUE(IsShown("WitchCard/Owned"));
    EXPECT_FALSE(IsShown("WitchCard/Buy"));

    // On a new device the store still knows what was bought for good, and the game learns it from a restore.
    Quit();
    EditSaves([&] { Prefs::Delete(saved); });
    Boot();
    game->Wait(1);
    ASSERT_FALSE(isUnlocked());
    Tap("Top/Menu");
    Tap("Settings/Frame/Content/Restore");
    game->Wait(0.1);
    EXPECT_TRUE(IsShown("Restore/Ongoing"));
    ASSERT_TRUE(WaitUntil([] { return IsShown("Restore/Success"); }, 5));
    EXPECT_TRUE(isUnlocked());
    // The bot answers the popups as a player would, the restore's own last.
    EXPECT_NE(Command("bot 1")["stopped"], "stalled");
    EXPECT_FALSE(IsShown("Restore/Ongoing"));
    EXPECT_FALSE(IsShown("Restore/Success"));

    std::vector<std::string> sales;
    for (const Engine::Json& report : Reports()) {
        const std::string event = report["event"].AsString().value_or("");
        const Engine::Json* context = report.Find("context");
        if (context && (*context)["currency_used"] == Engine::Json("iap")) {
            sales.push_back(event + " " + report["sub_placement"].AsString().value_or(""));
            // This machine's locale names no region, so no money can be named for it.
            EXPECT_EQ(report.Find("local_currency"), nullptr);
        }
        if (event == "hero_unlocked") sales.push_back(event);
    }
    // A cancelled sheet sells nothing; each grant is reported with what it came from.
    EXPECT_THAT(sales,
                ElementsAre("hero_unlocked", "item_transaction hero", "hero_unlocked", "item_transaction restore"));
}

}  // namespace
}  // namespace Korvane
