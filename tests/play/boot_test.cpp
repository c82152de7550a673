/*
 * Starts the game on prepared saves and checks the loading bar, the remote settings and how the
 * store copes with damage, a folder it cannot use and a kill. Saves and options must be set before
 * the start, which reads them. Start stops short of the game scene, where Boot carries on into it.
 */
#include "app/sight/paths.h"
#include "engine/core/per_game.h"
#include "engine/prefs/prefs.h"
#include "engine/scene/scene.h"
#include "engine/ui/slider.h"
#include "game/run/remote_config_loader.h"
#include "play/play_test.h"

namespace Korvane {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

using BootTest = PlayTest;

TEST_F(BootTest, TheBarFollowsTheLoadAndRestsAtTheEnd) {
    Start();
    float loaded = 0;
    // Puts the load in the test's hands: the scene asks this function how far it has come.
    PerGame<Scene>().SetWarmUp([&loaded](const SceneObject&) { return loaded; });
    game->Wait(0.25);
    EXPECT_THAT(TextOf("Bar/Label"), testing::AnyOf("16%", "17%", "18%"));
    game->Wait(0.5);
    EXPECT_EQ(TextOf("Bar/Label"), "35%");

    // The load moves the bar over its last 65%: 0.35 + 0.65 * 0.5 = 0.675, shown as 68%.
    loaded = 0.5f;
    game->Wait(0.1);
    EXPECT_EQ(TextOf("Bar/Label"), "68%");
    EXPECT_FLOAT_EQ(Playtest::Find("Bar").Get<Slider>()->Value(), 0.675f);

    loaded = 1;
    // The full bar rests for about 2 seconds: it is still there after 1.9, and the game scene has
    // replaced it 0.2 later.
    game->Wait(1.9);
    EXPECT_EQ(TextOf("Bar/Label"), "100%");
    game->Wait(0.2);
    EXPECT_EQ(PerGame<Scene>().Name(), "game");
}

TEST_F(BootTest, RemoteRecordsOutliveTheBootSceneWithTheirOverrides) {
    // The time [1, 30] is 1 hour and 30 minutes, so 90 minutes. The time [-1] is refused with a
    // warning and leaves a positive one in force, while the amount beside it still counts.
    saves.Write("remote_config.yaml", "RemoteMinigame: {Time: [1, 30]}\nRemoteRVGoldGift: {Amount: 7, Time: [-1]}");
    Boot();
    EXPECT_EQ(RemoteConfigLoader::MinigameSettings().ToTimeSpan(), 90min);
    EXPECT_EQ(RemoteConfigLoader::GoldGift().Amount, 7);
    EXPECT_GT(RemoteConfigLoader::GoldGift().ToTimeSpan(), 0s);
    EXPECT_THAT(log.TakeWarnings(), ElementsAre(HasSubstr("'Time'")));
}

TEST_F(BootTest, GarbageInPlaceOfTheStoreIsMovedAside) {
    saves.Write("prefs.sqlite", std::string(10'000, '?'));
    Boot();
    EXPECT_THAT(log.TakeWarnings(), ElementsAre(HasSubstr("prefs.sqlite.unreadable-1")));
}

TEST_F(BootTest, ASaveFolderThatCannotBeWrittenCostsOnlyTheSaving) {
    // A plain file stands where the save path needs a folder, so the folder cannot be made.
    saves.Write("file", "");
    options.saveFolder = saves.Path() / "file" / "saves";
    Boot();
    Prefs::SetInt("PROBE", 1);
    game->Wait(1);
    EXPECT_EQ(Prefs::GetInt("PROBE"), 1);
    EXPECT_THAT(log.TakeWarnings(), testing::Contains(HasSubstr("cannot save")).Times(1));
}

TEST_F(BootTest, AKillLosesOnlyWhatNoFrameHasCommitted) {
    EditSaves([] { Prefs::SetInt("PROBE", 1); });
    Start();
    Prefs::SetInt("PROBE", Prefs::GetInt("PROBE") + 1);
    game->Frame();
    // No frame follows this write, so the kill loses it and the next start reads the 2 committed
    // before.
    Prefs::SetInt("PROBE", 99);
    Kill();

    Start();
    EXPECT_EQ(Prefs::GetInt("PROBE"), 2);
    Prefs::SetInt("PROBE", 3);
    // Pausing commits as a frame does, so the 3 survives the kill.
    game->Pause();
    Kill();

    Start();
    EXPECT_EQ(Prefs::GetInt("PROBE"), 3);
}

}  // namespace
}  // namespace Korvane
