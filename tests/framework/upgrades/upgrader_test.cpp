/*
 * Follows an upgrade's level through repeated scene loads, reading it back from the preferences.
 */
#include "framework/upgrades/upgrader.h"
#include "engine/prefs/prefs.h"
#include "support/scene_test.h"

using namespace Korvane;

namespace {

using UpgraderTest = SceneTest;

TEST_F(UpgraderTest, RisesOnlyOnceUnlockedAndASavedLevelUnlocksIt) {
    const auto loadAndUpgrade = [&](int times) {
        LoadScene("Bag: {Upgrader: {GUID: bag, Limit: 3}}");
        for (int i = 0; i < times; ++i) At<Upgrader>("Bag").Upgrade();
        return Prefs::GetInt("UPGRADE_bag");
    };
    EXPECT_EQ(loadAndUpgrade(1), 0);
    At<Upgrader>("Bag").Unlock();
    At<Upgrader>("Bag").Upgrade();
    // The reload finds a saved level of 1 and needs no Unlock; five upgrades then stop at the
    // limit of 3.
    EXPECT_EQ(loadAndUpgrade(5), 3);
}

}  // namespace
