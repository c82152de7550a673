/*
 * Boots the game on prepared saves and checks, by what is shown, what taps do and what is stored,
 * when home features are locked, announced and opened. BootHome writes a save at a chosen level
 * and hands over to Relaunch, which boots whatever is saved. Tests that span several sessions end
 * one with Quit or Kill before the next Relaunch. WinAndComeHome takes the other route, a win in
 * the running game, after which a popup and a flying icon open the feature. Lock state is read
 * from the scene through IsLocked and Locked, not from the save.
 */
#include <fmt/core.h>

#include "app/sight/paths.h"
#include "app/sight/sight.h"
#include "engine/core/per_game.h"
#include "engine/data/catalog.h"
#include "engine/prefs/prefs.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "framework/tools/singleton.h"
#include "game/economy/currency_so.h"
#include "game/features/feature_manager.h"
#include "game/home/button_menu.h"
#include "game/run/game_manager.h"
#include "game/run/level_manager.h"
#include "game/tutorials/tutorial.h"
#include "play/play_test.h"
#include "playtest/habits/habits.h"

namespace Korvane {
namespace {

using Features::FeatureManager;
using Playtest::Find;
namespace Prefs = Engine::Prefs;

/// The home features as a player meets them: locked on a fresh save, opened by a level at launch, or by winning the
/// level that opens them.
class FeaturesTest : public PlayTest {
protected:
    // `newest` becomes both the highest unlocked level and the current one; 0 is a save without a
    // win. The guide keys are cleared after SkipTutorials, so that call cannot overwrite them.
    void BootHome(int newest = 0) {
        EditSaves([newest] {
            Prefs::SetBool(GameManager::IS_FIRST_LAUNCH, false);
            Prefs::SetInt(LevelManager::LEVEL_UNLOCKED, newest);
            Prefs::SetInt(LevelManager::CURRENT_LEVEL, newest);
            SkipTutorials();
            // The guides of home's first wins are what open their features on the way home.
            for (const char* guide : {"TUTORIAL_talents", "TUTORIAL_chapter_and_equipment", "TUTORIAL_hero_upgrade"})
                Prefs::SetInt(guide, 0);
        });
        Relaunch();
    }

    // Leaves the saves alone, so the new session starts from what the last one stored. Up to five
    // popups are answered, and the loop ends early once AnswerPopup finds none to answer.
    void Relaunch() {
        Boot();
        game->Wait(1);
        for (int popup = 0; popup < 5 && Playtest::Habits::AnswerPopup(*game); ++popup) game->Wait(0.5);
    }

    /// Wins the newest level and comes home, where its features are announced.
    void WinAndComeHome() {
        // Plays the level that LevelUnlocked names, so a save booted at 1 wins level 1 and comes
        // home with level 2 unlocked.
        Singleton::Get<GameManager>()->StartNewGameNoLoading(Singleton::Get<LevelManager>()->LevelUnlocked());
        Singleton::Get<LevelManager>()->CompleteLevel();
        game->Wait(2);
        Tap("Win/Home");
        game->Wait(0.5);
    }

    // The chapter track and the collection count as locked while their lock object is shown; the
    // three tabs are judged by their ButtonMenu state. An unknown name makes `at` throw, so a
    // misspelled feature fails the test instead of passing as open.
    static bool IsLocked(std::string_view feature) {
        if (feature == "chapter_track") return IsShown("Battle/TrackLock");
        if (feature == "collection") return IsShown("Battle/Collection/Lock");
        static const std::map<std::string_view, std::string_view> tabs{
            {"talents", "Talents"}, {"equipment", "Equipment"}, {"heroes", "Heroes"}};
        return Find(fmt::format("Tabs/{}", tabs.at(feature))).Get<ButtonMenu>()->State() == ButtonMenu::State_e::Locked;
    }

    // The names come out in the order of this list, which the ElementsAre checks rely on.
    static std::vector<std::string> Locked() {
        std::vector<std::string> locked;
        for (const char* feature : {"talents", "equipment", "chapter_track", "heroes", "collection"}) {
            if (IsLocked(feature)) locked.emplace_back(feature);
        }
        return locked;
    }

    static int FlyingIcons() { return static_cast<int>(Find("FeatureIcons").ActiveChildren().size()); }
};

TEST_F(FeaturesTest, AFreshSaveLocksEveryFeatureAndTellsAtWhichLevelEachOpens) {
    BootHome();
    EXPECT_THAT(Locked(), testing::ElementsAre("talents", "equipment", "chapter_track", "heroes", "collection"));
    // The number shown is the LEVEL_UNLOCKED value that opens the feature: "Lv 2" for equipment
    // fits the later test, where a save at 2 has it open.
    EXPECT_EQ(TextOf("Tabs/Talents/Locked/Soon"), "Lv 1");
    EXPECT_EQ(TextOf("Tabs/Equipment/Locked/Soon"), "Lv 2");
    EXPECT_EQ(TextOf("Tabs/Heroes/Locked/Soon"), "Lv 3");
    EXPECT_EQ(TextOf("Collection/Lock/Shade/Level"), "Lv 4");
    EXPECT_EQ(TextOf("TrackLock/Label"), "The chapter track opens at level 2");

    // A lock hides the tab's badge: what cannot be opened does not call for a tap.
    for (const char* currency : {"currencies/gems", "currencies/gold", "currencies/fragments"})
        PerGame<Catalog>().Get<CurrencySO>(currency)->Add(5000);
    EXPECT_FALSE(IsShown("Tabs/Heroes/Alerts/Badge"));
    EXPECT_FALSE(IsShown("Tabs/Talents/Alerts/Badge"));

    // The locked look takes the tap, and the page stays shut.
    for (const auto& [button, message] : {std::pair{"Tabs/Talents", "Talents: unlocks at level 1"},
                                          {"Tabs/Heroes", "Heroes: unlocks at level 3"},
                                          {"Battle/Collection", "Collection: unlocks at level 4"},
                                          {"Battle/TrackLock", "Chapter track: unlocks at level 2"}}) {
        // Names the button in a failure message, since the four rounds share the same check.
        SCOPED_TRACE(button);
        Tap(button);
        game->Wait(0.2);
        EXPECT_EQ(TextOf("FeatureLocked/Label"), message);
    }
    EXPECT_FALSE(IsShown("Pages/Talents"));
    EXPECT_FALSE(IsShown("Pages/Heroes"));
    EXPECT_FALSE(IsShown("Screens/Collection"));
    // The message shows 0.2 seconds after a tap and must be gone by itself two seconds later.
    game->Wait(2);
    EXPECT_FALSE(IsShown("FeatureLocked"));
    EXPECT_EQ(Prefs::GetString(FeatureManager::SAVE_KEY), "");
}

TEST_F(FeaturesTest, AButtonWhoseKeyNamesNoFeatureStaysLockedAndSaysItIsComing) {
    // Level 9 is beyond every feature's level, so the unknown key is the only reason left for a
    // lock. The check at the end confirms that the five real features are open.
    BootHome(9);
    // The listener calls Lock or Unlock on the tab's own ButtonMenu. Its key, market, is none of
    // the five features.
    PerGame<Catalog>().AddFile("test/unknown_tab", R"(
extends: templates/home/tab
FeatureListener: {FeatureKey: market, Button: ./Locked, onLocked: [. ButtonMenu.Lock], onUnLocked: [. ButtonMenu.Unlock]}
)");
    const Ref<ButtonMenu> tab = Instantiate(PerGame<Catalog>().Get<ButtonMenu>("test/unknown_tab"), &Find("Tabs"));
    game->Wait(0.2);
    EXPECT_EQ(tab->State(), ButtonMenu::State_e::Locked);
    // The path is taken from the instance itself, so the test does not depend on the name it is
    // given under Tabs.
    EXPECT_EQ(TextOf(Playtest::PathOf(tab->Owner()) + "/Locked/Soon"), "Soon");
    Tap(Playtest::PathOf(tab->Owner()));
    game->Wait(0.2);
    EXPECT_EQ(TextOf("FeatureLocked/Label"), "Coming soon!");
    EXPECT_TRUE(Locked().empty());
}

TEST_F(FeaturesTest, LevelsReachedInPlayOpenTheirFeaturesAtTheNextLaunch) {
    BootHome();
    // The run is won, and the game is gone before the player is home again.
    Singleton::Get<GameManager>()->StartNewGameNoLoading(0);
    // Winning level 0 raises the unlocked level to 1, which is enough for talents and for nothing
    // else.
    Singleton::Get<LevelManager>()->CompleteLevel();
    game->Wait(2);
    Command("pause");
    Kill();
    Relaunch();
    EXPECT_THAT(Locked(), testing::ElementsAre("equipment", "chapter_track", "heroes", "collection"));
    EXPECT_FALSE(IsShown("FeaturePopup"));

    // Each round raises only LEVEL_UNLOCKED and launches again: 2 opens equipment and the chapter
    // track together, 3 adds heroes, and 4 leaves nothing locked. Quit comes before EditSaves, so
    // the edit falls between two sessions.
    for (const auto& [newest, locked] : std::vector<std::pair<int, std::vector<std::string>>>{
             {2, {"heroes", "collection"}}, {3, {"collection"}}, {4, {}}}) {
        SCOPED_TRACE(newest);
        Quit();
        EditSaves([newest] { Prefs::SetInt(LevelManager::LEVEL_UNLOCKED, newest); });
        Relaunch();
        EXPECT_EQ(Locked(), locked);
    }
    Tap("Tabs/Heroes");
    game->Wait(0.5);
    EXPECT_TRUE(IsShown("Pages/Heroes"));
    EXPECT_EQ(Prefs::GetString(FeatureManager::SAVE_KEY), "");
}

// The win takes the unlocked level from 1 to 2, which equipment and the chapter track share, so
// two announcements follow one another.
TEST_F(FeaturesTest, WinningALevelAnnouncesItsFeaturesAndFliesEachToItsButton) {
    BootHome(1);
    WinAndComeHome();
    ASSERT_TRUE(IsShown("FeaturePopup"));
    EXPECT_EQ(TextOf("FeaturePopup/Caption"), "New feature!\nGear");
    EXPECT_TRUE(IsLocked("equipment"));
    // Equipment is already stored as unlocked while its button still looks locked, so a kill from
    // here on cannot lose it. The chapter track is still false, because its own announcement has
    // not come up yet.
    EXPECT_EQ(Prefs::GetString(FeatureManager::SAVE_KEY),
              R"({"Values":[{"Key":"talents","Unlocked":true},{"Key":"equipment","Unlocked":true},)"
              R"({"Key":"chapter_track","Unlocked":false},{"Key":"heroes","Unlocked":false},)"
              R"({"Key":"collection","Unlocked":false}]})");

    Tap("FeaturePopup/Continue");
    EXPECT_EQ(FlyingIcons(), 1);
    // The driver's Tap returns the path of the object that took the tap. During the flight that is
    // the blocker, not the Battle tab under it.
    EXPECT_EQ(game->Tap(Playtest::PathOf(Find("Tabs/Battle"))), "Canvas/Overlays/Features/FeatureBlocker");
    // The extra 0.1 seconds lets the icon land and the button open before the checks.
    game->Wait(FeatureManager::FlySeconds + 0.1);
    EXPECT_FALSE(IsLocked("equipment"));
    EXPECT_EQ(FlyingIcons(), 0);
    EXPECT_FALSE(IsShown("FeatureBlocker"));

    // The chapter track comes next.
    EXPECT_EQ(TextOf("FeaturePopup/Caption"), "New feature!\nChapter track");
    Tap("FeaturePopup/Continue");
    game->Wait(FeatureManager::FlySeconds + 0.1);
    EXPECT_THAT(Locked(), testing::ElementsAre("heroes", "collection"));
    EXPECT_TRUE(IsShown("Battle/RewardTrack"));
    EXPECT_FALSE(IsShown("FeaturePopup"));
    // The guide of that win would go on from here.
    Find("Tutorials/ChapterAndEquipment").Get<Tutorials::Tutorial>()->Cancel();
    Tap("Tabs/Equipment");
    game->Wait(0.5);
    EXPECT_TRUE(IsShown("Pages/Equipment"));

    // Both stay open, and are not announced again.
    Quit();
    Relaunch();
    EXPECT_THAT(Locked(), testing::ElementsAre("heroes", "collection"));
    EXPECT_FALSE(IsShown("FeaturePopup"));
}

// The parameter picks the moment of the kill: false while the popup is up, true while the icon is
// flying.
class FeaturesKillTest : public FeaturesTest, public testing::WithParamInterface<bool> {};

TEST_P(FeaturesKillTest, AKillDuringAnUnlockLeavesNoBlockerAndTheFeatureOpen) {
    BootHome();
    WinAndComeHome();
    ASSERT_TRUE(IsShown("FeaturePopup"));
    if (GetParam()) {
        Tap("FeaturePopup/Continue");
        // Shows that the kill really falls within the flight; without it the blocker's absence
        // after the relaunch would prove nothing.
        ASSERT_TRUE(IsShown("FeatureBlocker"));
        ASSERT_EQ(FlyingIcons(), 1);
    }
    Command("pause");
    Kill();
    Relaunch();
    EXPECT_FALSE(IsShown("FeatureBlocker"));
    EXPECT_FALSE(IsShown("FeaturePopup"));
    EXPECT_EQ(FlyingIcons(), 0);
    // The win raised the unlocked level to 1, so talents are open at the launch without their
    // announcement having been finished.
    EXPECT_FALSE(IsLocked("talents"));
    Tap("Tabs/Talents");
    game->Wait(0.5);
    EXPECT_TRUE(IsShown("Pages/Talents"));
}

INSTANTIATE_TEST_SUITE_P(AtTheAnnouncementAndInFlight, FeaturesKillTest, testing::Bool());

}  // namespace
}  // namespace Korvane
