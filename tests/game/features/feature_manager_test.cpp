#include "game/features/feature_manager.h"
#include "engine/prefs/json.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "framework/tools/singleton.h"
#include "game/features/feature_listener.h"
#include "game/run/level_manager.h"
#include "support/scene_test.h"

namespace Korvane::Features {
namespace {

/// Two features that open at levels 4 and 5, the second without animation, each with a listener whose `Open` child
/// stands for its unlocked look, and a third listener whose key names no feature; and a third feature, at level 6,
/// which no listener shows.
class FeatureManagerTest : public SceneTest {
protected:
    void Load(int newestLevel, std::string_view saved = {}) {
        Prefs::SetInt(LevelManager::LEVEL_UNLOCKED, newestLevel);
        if (!saved.empty()) Prefs::SetString(FeatureManager::SAVE_KEY, saved);
        LoadScene(R"(
Levels: managers/levels
Features:
  FeatureManager:
    popup: /Popup
    lockedPopup: /Message
    particle: features/flying_icon
    raycastBlocker: /Blocker
    root: /Icons
    features:
      shown: {Name: feature_talents, Icon: icons/tab_talents, Root: /Target, AutoUnlockLevel: 4}
      quiet: {Name: feature_equipment, Icon: icons/tab_equipment, Root: /Target, AutoUnlockLevel: 5, NoAnim: true}
      later: {Name: feature_heroes, Icon: icons/tab_heroes, Root: /Target, AutoUnlockLevel: 6}
Popup:
  active: false
  FeaturePopup: {close: ./Close, text: ./Text, icon: ./Icon}
  children: {Close: {TouchArea: {}, Button: {}}, Text: {Label: {}}, Icon: {Image: {}}}
Message: {active: false, Label: {}, TextModifier: {Label: .}}
Blocker: {active: false}
Icons: {}
Target: {position: [300, 200]}
Host: {Label: {}}
Shown: {FeatureListener: {FeatureKey: shown, Button: ./Open, onLocked: [./Open SceneObject.SetActive false], onUnLocked: [./Open SceneObject.SetActive true]}, children: {Open: {TouchArea: {}, Button: {}}}}
Quiet: {FeatureListener: {FeatureKey: quiet, onLocked: [./Open SceneObject.SetActive false], onUnLocked: [./Open SceneObject.SetActive true]}, children: {Open: {}}}
Unknown: {FeatureListener: {FeatureKey: nothing, onLocked: [./Open SceneObject.SetActive false], onUnLocked: [./Open SceneObject.SetActive true]}, children: {Open: {}}}
)");
        Frames();
    }

    FeatureManager& Manager() { return *Singleton::Get<FeatureManager>(); }
    bool IsOpen(std::string_view listener) { return At(std::string(listener) + "/Open").IsActiveSelf(); }
    std::string Saved() { return Prefs::GetString(FeatureManager::SAVE_KEY); }
    int FlyingIcons() {
        int shown = 0;
        for (const SceneObject* icon : At("Icons").Children()) shown += icon->IsActiveSelf();
        return shown;
    }
    RoutineHandle Unlock(std::string key) {
        return At<Label>("Host").StartRoutine(FeatureManager::UnlockFeature(std::move(key)));
    }
};

TEST_F(FeatureManagerTest, TheNewestLevelOpensFeaturesAtWakeWithoutSavingThem) {
    Load(4);
    EXPECT_TRUE(IsOpen("Shown"));
    EXPECT_FALSE(IsOpen("Quiet"));
    EXPECT_TRUE(Manager().IsUnlocked("shown"));
    EXPECT_FALSE(Manager().IsUnlocked("quiet"));
    EXPECT_EQ(Saved(), "");

    // A level reached in play opens nothing before the next launch.
    Prefs::SetInt(LevelManager::LEVEL_UNLOCKED, 5);
    Frames(3);
    EXPECT_FALSE(IsOpen("Quiet"));
}

TEST_F(FeatureManagerTest, TheSaveOpensOnlyWhatItNamesAsOpen) {
    // A saved false never locks what the level opened; keys of features that are gone are skipped.
    Load(
        4,
        R"({"Values":[{"Key":"shown","Unlocked":false},{"Key":"gone","Unlocked":true},{"Key":"quiet","Unlocked":true}]})");
    EXPECT_TRUE(IsOpen("Shown"));
    EXPECT_TRUE(IsOpen("Quiet"));
    EXPECT_TRUE(log.TakeErrors().empty());
}

TEST_F(FeatureManagerTest, AKeyThatNamesNoFeatureStaysLockedAndSaysItIsComing) {
    Load(9);
    EXPECT_FALSE(IsOpen("Unknown"));
    EXPECT_FALSE(At<FeatureListener>("Unknown").IsUnlocked());
    At<FeatureListener>("Unknown").Popup();
    EXPECT_TRUE(At("Message").IsActiveSelf());
    EXPECT_EQ(At<Label>("Message").Text(), "Coming soon!");
}

TEST_F(FeatureManagerTest, ALockedButtonNamesTheFeatureAndItsLevelAndAnOpenOneSaysNothing) {
    Load(0);
    At<FeatureListener>("Shown").Popup();
    EXPECT_EQ(At<Label>("Message").Text(), "Talents: unlocks at level 4");
    At("Message").SetActive(false);

    Manager().CallListenerUnlock("shown");
    At<FeatureListener>("Shown").Popup();
    EXPECT_FALSE(At("Message").IsActiveSelf());
}

TEST_F(FeatureManagerTest, AnUnlockAnnouncesThenFliesTheIconAndOpensTheLookWhenItLands) {
    Load(5);
    const RoutineHandle unlock = Unlock("shown");
    Frames();
    // Open already by level: nothing is saved, and the opening plays all the same.
    EXPECT_EQ(Saved(), "");
    EXPECT_TRUE(At("Popup").IsActiveSelf());
    EXPECT_EQ(At<Label>("Popup/Text").Text(), "<size=70%>New feature!</size>\n<color=#FFD204>Talents</color>");

    // The look opens again when the icon lands.
    At("Shown/Open").SetActive(false);
    At<Button>("Popup/Close").onClick.Raise();
    Frames(2);
    EXPECT_EQ(FlyingIcons(), 1);
    EXPECT_TRUE(At("Blocker").IsActiveSelf());
    EXPECT_FALSE(IsOpen("Shown"));
    EXPECT_TRUE(unlock.IsRunning());

    RunFor(FeatureManager::FlySeconds + 0.05f);
    EXPECT_TRUE(IsOpen("Shown"));
    EXPECT_EQ(FlyingIcons(), 0);
    EXPECT_FALSE(At("Blocker").IsActiveSelf());
    EXPECT_FALSE(unlock.IsRunning());
}

// Two tutorials may unlock at once: the second announcement waits for the first, and the blocker for the flight alone,
// which would otherwise keep the second announcement from being answered.
TEST_F(FeatureManagerTest, ASecondUnlockIsAnnouncedInTurnAndFreeToAnswerOnceTheFirstHasLanded) {
    Load(0);
    const RoutineHandle first = Unlock("shown");
    const RoutineHandle second = Unlock("later");
    Frames();
    At<Button>("Popup/Close").onClick.Raise();
    Frames(2);
    EXPECT_TRUE(At("Blocker").IsActiveSelf());
    EXPECT_TRUE(At("Popup").IsActiveSelf()) << "the second announcement";

    RunFor(FeatureManager::FlySeconds + 0.05f);
    EXPECT_FALSE(first.IsRunning());
    EXPECT_FALSE(At("Blocker").IsActiveSelf());
    At<Button>("Popup/Close").onClick.Raise();
    RunFor(FeatureManager::FlySeconds + 0.1f);
    EXPECT_FALSE(second.IsRunning());
    EXPECT_EQ(FlyingIcons(), 0);
    EXPECT_FALSE(At("Blocker").IsActiveSelf());
}

TEST_F(FeatureManagerTest, AFeatureWithoutAnimationOpensAtOnceAndEndsAFrameLater) {
    Load(4);
    const RoutineHandle unlock = Unlock("quiet");
    EXPECT_TRUE(IsOpen("Quiet"));
    EXPECT_FALSE(At("Popup").IsActiveSelf());
    EXPECT_FALSE(At("Blocker").IsActiveSelf());
    EXPECT_TRUE(unlock.IsRunning());
    Frames();
    EXPECT_FALSE(unlock.IsRunning());
    // The first unlock saves every feature, those that the level opened too.
    EXPECT_EQ(Saved(), R"({"Values":[{"Key":"shown","Unlocked":true},{"Key":"quiet","Unlocked":true},)"
                       R"({"Key":"later","Unlocked":false}]})");
}

TEST_F(FeatureManagerTest, AnInterruptedUnlockStillLandsAndLetsGoOfTheScreen) {
    for (const bool inFlight : {false, true}) {
        SCOPED_TRACE(inFlight ? "stopped in flight" : "stopped at the announcement");
        Load(0);
        Unlock("shown");
        Frames();
        if (inFlight) {
            At<Button>("Popup/Close").onClick.Raise();
            Frames(2);
        }
        // The tutorial that asked for it stops.
        At("Host").SetActive(false);
        if (!inFlight) At<Button>("Popup/Close").onClick.Raise();
        RunFor(FeatureManager::FlySeconds + 0.1f);
        EXPECT_TRUE(IsOpen("Shown"));
        EXPECT_EQ(FlyingIcons(), 0);
        EXPECT_FALSE(At("Blocker").IsActiveSelf());

        // The manager itself stops in the middle of a flight.
        At("Host").SetActive(true);
        Unlock("shown");
        At<Button>("Popup/Close").onClick.Raise();
        Frames(2);
        At("Shown/Open").SetActive(false);
        At("Features").SetActive(false);
        EXPECT_TRUE(IsOpen("Shown"));
        EXPECT_EQ(FlyingIcons(), 0);
        EXPECT_FALSE(At("Blocker").IsActiveSelf());
        Restart();
    }
}

}  // namespace
}  // namespace Korvane::Features
