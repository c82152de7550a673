#include <set>

#include "app/sight/paths.h"
#include "engine/core/per_game.h"
#include "engine/data/catalog.h"
#include "engine/localization/localization.h"
#include "engine/prefs/prefs.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "framework/tools/singleton.h"
#include "framework/views/popup.h"
#include "game/economy/currency_so.h"
#include "game/equipment/equipment_manager.h"
#include "game/equipment/equipment_profile.h"
#include "game/heroes/hero_system.h"
#include "game/home/button_menu.h"
#include "game/run/game_manager.h"
#include "game/run/level_manager.h"
#include "game/shop/reward_steps.h"
#include "game/talents/linear_talent_tree.h"
#include "game/tutorials/tutorial.h"
#include "game/tutorials/tutorial_manager.h"
#include "play/play_test.h"
#include "playtest/habits/habits.h"

namespace Korvane {
namespace {

using Tutorials::Tutorial;

/// One guide of the home screen: the level whose first win starts it, and what it has the player do.
struct Guide {
    std::string key;
    int level;
    std::function<bool()> done;
};

/// The guides of the first levels' ways home, each after a win of its level, with the first run's tutorials done and
/// what the guides ask for paid by the rewards added to the first levels.
class GuidedTest : public PlayTest {
protected:
    void BootBefore(const Guide& guide) {
        EditSaves([&guide] {
            Prefs::SetBool(GameManager::IS_FIRST_LAUNCH, false);
            for (const char* key : {"TUTORIAL_first_run", "TUTORIAL_item_pick"}) Prefs::SetInt(key, 1);
            Prefs::SetInt(LevelManager::LEVEL_UNLOCKED, guide.level);
            Prefs::SetInt(LevelManager::CURRENT_LEVEL, guide.level);
            // Another guide's replays of its level may have passed this one by.
            Prefs::SetInt(std::string(Tutorial::SAVE_PREFIX) + guide.key, 0);
        });
        Boot();
        game->Wait(1);
    }

    /// Plays the level to its win, through the level's start that adds what the guide needs, and taps Continue.
    void Win(const Guide& guide) {
        Singleton::Get<GameManager>()->StartNewGameNoLoading(guide.level);
        game->Wait(0.2);
        Singleton::Get<LevelManager>()->CompleteLevel();
        game->Wait(2);
        Tap("Win/Home");
        game->Wait(0.1);
    }

    static Tutorial& TutorialOf(const Guide& guide) {
        for (Tutorial* tutorial : Playtest::Find("Overlays/Tutorials").GetAllInChildren<Tutorial>()) {
            if (tutorial->Key() == guide.key) return *tutorial;
        }
        throw std::runtime_error("no tutorial " + guide.key);
    }

    /// Follows the guide and answers its popups by pointer alone, as the bot does, until it has moved past `step` or
    /// ended.
    bool FollowPast(Tutorial& tutorial, int step) {
        return WaitUntil([&] {
            if (!tutorial.IsRunning() || tutorial.CurrentStep() > step) return true;
            // A feature's announcement waits for its own button.
            if (!Playtest::Habits::FollowTutorial(*game) && !Playtest::Habits::AnswerPopup(*game)) game->Wait(0.1);
            return false;
        });
    }

    /// Nothing of a tutorial is up, every tab answers, and Play can be tapped.
    void ExpectFree(const std::string& when) {
        SCOPED_TRACE(when);
        const TutorialManager& manager = *Singleton::Get<TutorialManager>();
        EXPECT_FALSE(IsShown("Tutorials/Overlay/Shown/Blocker"));
        EXPECT_FALSE(IsShown("Tutorials/Overlay/Shown/Overlay"));
        for (const auto type : {TutorialManager::FingerType::Click, TutorialManager::FingerType::Show})
            EXPECT_FALSE(manager.GetFinger(type)->IsActive());
        EXPECT_FALSE(manager.TextBox().IsActive());
        for (const char* tab : {"Shop", "Equipment", "Battle", "Heroes", "Talents"}) {
            // The selected tab's button rests until another is chosen.
            const SceneObject& object = Playtest::Find(std::string("Home/Bar/Tabs/") + tab);
            EXPECT_TRUE(object.Get<Button>()->IsEnabled() ||
                        object.Get<ButtonMenu>()->State() == ButtonMenu::State_e::Selected)
                << tab;
        }
        for (int popup = 0; popup < 5 && Playtest::Habits::AnswerPopup(*game); ++popup) game->Wait(0.5);
        Tap("Tabs/Battle");
        game->Wait(0.5);
        bool playable = false;
        const Engine::Json ui = Command("ui");
        for (const Engine::Json& button : ui["buttons"].Elements()) {
            if (button["path"].AsString().value_or("") == "Canvas/Screens/Home/Pages/Battle/Play")
                playable =
                    button["reachable"].AsBool().value_or(false) && button["interactable"].AsBool().value_or(false);
        }
        EXPECT_TRUE(playable);
    }
};

template <class T>
T& The() {
    return *Singleton::Get<T>();
}

const std::vector<Guide>& Guides() {
    static const std::vector<Guide> guides = {
        {"talents", 0, [] { return The<PlayerTalentTree>().Level() == 1; }},
        {"chapter_and_equipment", 1,
         [] {
             const EquipmentProfile& profile = *EquipmentManager::Profile();
             bool worn = false;
             for (const EquipmentSlot& slot : profile.Slots) worn |= !slot.IsEmpty();
             // A win granted without its rooms leaves the track's cards locked, and the tap on the first claims
             // nothing.
             return worn && Playtest::Find("Managers/RewardTrack").Get<RewardSteps>()->Rewards.front()->State !=
                                RewardState::Unlocked;
         }},
        {"hero_upgrade", 2, [] { return The<HeroSystem>().GetHeroLevel(*The<HeroSystem>().Current()) == 2; }},
    };
    return guides;
}

TEST_F(GuidedTest, EachGuideIsFollowedByPointerAloneAndLeavesHomeFree) {
    for (const Guide& guide : Guides()) {
        SCOPED_TRACE(guide.key);
        BootBefore(guide);
        Win(guide);
        Tutorial& tutorial = TutorialOf(guide);
        ASSERT_TRUE(tutorial.IsRunning());
        ASSERT_TRUE(FollowPast(tutorial, tutorial.StepCount()));
        EXPECT_EQ(Prefs::GetInt(tutorial.SaveKey()), 1);
        EXPECT_TRUE(guide.done());
        ExpectFree("after the guide");
        Quit();
    }
}

// Gold spent before the talent page opens leaves nothing to buy: the guide gives up there, and tells of no purchase.
TEST_F(GuidedTest, ATalentGuideWithoutTheGoldSaysNothingOfAPurchase) {
    const Guide& guide = Guides().front();
    BootBefore(guide);
    Win(guide);
    Tutorial& tutorial = TutorialOf(guide);
    ASSERT_TRUE(tutorial.IsRunning());
    CurrencySO& gold = *PerGame<Catalog>().Get<CurrencySO>("currencies/gold");
    gold.Add(-gold.Amount());

    const Label& text = *Singleton::Get<TutorialManager>()->TextBox().Find("Label")->Get<Label>();
    std::set<std::string> said;
    ASSERT_TRUE(WaitUntil([&] {
        if (text.Owner().IsActive()) said.insert(text.Text());
        if (!tutorial.IsRunning()) return true;
        if (!Playtest::Habits::FollowTutorial(*game) && !Playtest::Habits::AnswerPopup(*game)) game->Wait(0.1);
        return false;
    }));
    EXPECT_TRUE(said.contains(Translate("tutorial_talents_open")));
    EXPECT_FALSE(said.contains(Translate("tutorial_talent_bought")));
    EXPECT_EQ(The<PlayerTalentTree>().Level(), 0);
    EXPECT_EQ(Prefs::GetInt(tutorial.SaveKey()), 1) << "it does not come back";
    ExpectFree("after the guide gave up");
}

// A player far enough on for the starter pack meets its popup on the way home, and another feature's announcement.
TEST_F(GuidedTest, AGuideWaitsForAnOfferThatOpensOnTheWayHomeToClose) {
    const Guide& guide = Guides().front();
    EditSaves([] {
        Prefs::SetBool(GameManager::IS_FIRST_LAUNCH, false);
        for (const char* key : {"TUTORIAL_first_run", "TUTORIAL_item_pick"}) Prefs::SetInt(key, 1);
        Prefs::SetInt(LevelManager::LEVEL_UNLOCKED, 4);
    });
    Boot();
    game->Wait(1);
    for (int popup = 0; popup < 5 && Playtest::Habits::AnswerPopup(*game); ++popup) game->Wait(0.5);
    Win(guide);
    Tutorial& tutorial = TutorialOf(guide);
    ASSERT_TRUE(tutorial.IsRunning());

    const auto offerIsOpen = [] {
        return !Playtest::Find("Canvas/Popups").GetAllInChildren<Popup>().empty() ||
               !Playtest::Find("Canvas/Prizes").GetAllInChildren<Popup>().empty();
    };
    const TutorialManager& overlay = *Singleton::Get<TutorialManager>();
    ASSERT_TRUE(WaitUntil(offerIsOpen, 2));
    bool mixed = false;
    ASSERT_TRUE(WaitUntil([&] {
        mixed |= offerIsOpen() && (overlay.IsBlocking() || overlay.TextBox().IsActive());
        if (!tutorial.IsRunning()) return true;
        if (!Playtest::Habits::FollowTutorial(*game) && !Playtest::Habits::AnswerPopup(*game)) game->Wait(0.1);
        return false;
    }));
    EXPECT_FALSE(mixed) << "the guide showed over the offer";
    EXPECT_TRUE(guide.done());
    EXPECT_EQ(Prefs::GetInt("TUTORIAL_unlock_collection"), 1);
    ExpectFree("after the guide");
}

// A guide stopped anywhere, by its end or by the game's, must never leave the home screen blocked.
TEST_F(GuidedTest, StoppedAtAnyStepAGuideLeavesHomeFree) {
    for (const Guide& guide : Guides()) {
        BootBefore(guide);
        const int steps = TutorialOf(guide).StepCount();
        for (int step = 0; step < steps; ++step) {
            SCOPED_TRACE(guide.key + " cancelled at step " + std::to_string(step));
            Win(guide);
            Tutorial& tutorial = TutorialOf(guide);
            ASSERT_TRUE(FollowPast(tutorial, step - 1));
            tutorial.Cancel();
            game->Wait(0.5);
            ExpectFree("cancelled");
        }
        Quit();

        // Killed at a step, it is gone with the game, and home opens free.
        for (int step = 0; step < steps; ++step) {
            SCOPED_TRACE(guide.key + " killed at step " + std::to_string(step));
            BootBefore(guide);
            Win(guide);
            ASSERT_TRUE(FollowPast(TutorialOf(guide), step - 1));
            Command("pause");
            Kill();
            Boot();
            game->Wait(1);
            ExpectFree("killed");
            Quit();
        }
    }
}

}  // namespace
}  // namespace Korvane
