/*
 * Loads the boot scene and checks that its progress stops at 35% with the remote values still 0
 * until the services are initialised, and then reaches 100%.
 */
#include "engine/ui/label.h"
#include "game/run/remote_config_loader.h"
#include "services/provider.h"
#include "support/scene_test.h"

namespace Korvane {
namespace {

using SceneLoaderTest = SceneTest;

TEST_F(SceneLoaderTest, WaitsForTheServicesHoweverLongTheyTake) {
    PerGame<Scene>().Load("boot");
    // Ten times as long as the rest needs once the services are up.
    RunFor(10);
    EXPECT_EQ(At<Label>("Canvas/Bar/Label").Text(), "35%");
    EXPECT_EQ(RemoteConfigLoader::WinRewardMultiplier().Value, 0);

    Services::Sdk().Initialize();
    RunFor(1);
    EXPECT_EQ(At<Label>("Canvas/Bar/Label").Text(), "100%");
    EXPECT_GT(RemoteConfigLoader::WinRewardMultiplier().Value, 1);
}

}  // namespace
}  // namespace Korvane
