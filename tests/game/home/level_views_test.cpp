/*
 * Checks the views that show a level: a data view with name, difficulty and icon, and a card with
 * a tappable piece of the level. The fixture builds one data view and two cards over a shared
 * template of labels. The tests call the views directly, so the level manager's own current level
 * stays at 0 throughout.
 */
#include "engine/core/per_game.h"
#include "engine/localization/localization.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/tools/singleton.h"
#include "game/home/level_view.h"
#include "game/run/level.h"
#include "game/run/level_manager.h"
#include "support/scene_test.h"

namespace Korvane {
namespace {

class LevelViewsTest : public SceneTest {
protected:
    LevelViewsTest() {
        AddFile("test/texts", "{Label: {}, children: {Name: {Label: {}}, Difficulty: {Label: {}}, Island: {}}}");
        LoadScene(R"(
Levels: managers/levels
Data:
  extends: test/texts
  LevelDataView: {tName: ./Name, tDifficulty: ./Difficulty, icon: ./Icon}
  children: {Icon: {Image: {}}}
Shown: {extends: test/texts, LevelView: {selectableLevelroot: ./Island, level: ./Name, difficulty: ./Difficulty}}
Hidden: {extends: test/texts, LevelView: {selectableLevelroot: ./Island, level: ./Name, difficulty: ./Difficulty}}
)");
        Frames();
    }

    std::string Text(std::string_view path) { return At<Label>(path).Text(); }
    LevelManager& Levels() { return *Singleton::Get<LevelManager>(); }
};

TEST_F(LevelViewsTest, NamesAndDifficultiesFollowTheLevelAndTheLanguage) {
    At<LevelDataView>("Data").OnLevelChanged(6);
    EXPECT_EQ(Text("Data/Name"), "Level 6");
    EXPECT_EQ(Text("Data/Difficulty"), "hard");
    EXPECT_EQ(At<Label>("Data/Difficulty").color, Levels().GetDifficulty(6).Color);
    EXPECT_EQ(At<Image>("Data/Icon").Sprite(), Levels().GetVisual(6)->Icon);

    At<LevelView>("Shown").Initialize(12);
    // Level 0 is the tutorial and has a name of its own instead of a number.
    At<LevelView>("Hidden").Initialize(0);
    EXPECT_EQ(Text("Hidden/Name"), "Tutorial");
    At("Hidden").SetActive(false);
    // Disabling a card resets its level to -1, so the language change below finds nothing to
    // rewrite on it.
    EXPECT_EQ(At<LevelView>("Hidden").Level, -1);

    // A new language rewrites what is shown, and the data view speaks of the current level.
    PerGame<Localization>().Define("level", "Stage");
    PerGame<Localization>().Define("tutorial", "Lesson");
    PerGame<Localization>().onLanguageChanged.Raise();
    EXPECT_EQ(Text("Shown/Name"), "Stage 12");
    EXPECT_EQ(Text("Hidden/Name"), "Tutorial");
    // The 6 was passed in by hand and is not kept: on a language change the view asks for the
    // current level, 0. Only the texts are written anew; the colour is still that of level 6.
    EXPECT_EQ(Text("Data/Name"), "Lesson");
    EXPECT_EQ(Text("Data/Difficulty"), "normal");
    EXPECT_EQ(At<Label>("Data/Difficulty").color, Levels().GetDifficulty(6).Color);
}

TEST_F(LevelViewsTest, EachInitializeMakesAFreshPieceWhoseTapTheCardPassesOn) {
    LevelView& card = At<LevelView>("Shown");
    int taps = 0;
    card.onClick.Add(&card, [&taps] { ++taps; });
    card.Initialize(1);
    const Ref<SelectableLevel> first = At("Shown/Island").GetInChildren<SelectableLevel>();
    card.Initialize(2);
    Frames();
    // A Ref turns false once its object is destroyed, so this shows that the second Initialize
    // removed the first piece.
    EXPECT_FALSE(first);
    const std::vector<Ref<SelectableLevel>> pieces = At("Shown/Island").GetAllInChildren<SelectableLevel>();
    // Stops the test here if the count is off, as the next line indexes the list.
    ASSERT_EQ(pieces.size(), 1u);
    pieces[0]->Button->Click();
    EXPECT_EQ(taps, 1);
}

}  // namespace
}  // namespace Korvane
