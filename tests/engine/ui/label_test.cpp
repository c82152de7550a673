/*
 * Checks what a label shows, how large its letters end up and where its pixels land. Text comes
 * either from a key in the localization table or from the scene, and layout results are read after
 * a frame has run. The size checks compare what a label says of itself with the inspection list,
 * which also counts the object's scale. The drawing check measures coloured boxes in a screenshot.
 */
#include "engine/ui/label.h"

#include <map>

#include "engine/platform/screenshot.h"
#include "engine/ui/inspection.h"
#include "support/scene_test.h"

namespace Engine {
namespace {

using LabelTest = SceneTest;

/// The box around the pixels of one colour, rows from the top.
Rect BoxOf(const Bitmap& image, Pixel color) {
    // Stays empty until the first match, so that the box doesn't start from a corner at zero.
    // Without a match the result is a default Rect.
    std::optional<Rect> box;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const Vec2 at{static_cast<float>(x), static_cast<float>(y)};
            const Rect pixel{at, at + Vec2{1, 1}};
            // The colour must match exactly, so blended edge pixels don't count and measured boxes
            // may be slightly small.
            if (image.At(x, y) == color) box = box ? box->Union(pixel) : pixel;
        }
    }
    return box.value_or(Rect());
}

TEST_F(LabelTest, AKeyFollowsTheLanguageUntilATextReplacesIt) {
    Localization& texts = PerGame<Localization>();
    texts.Define("greeting", "Hi");
    texts.Define("greeting", "<size=120%>Bien le bonjour</size>", "xx");
    LoadScene(R"(
Fitted: {Label: {key: greeting}, SizeToContent: {width: true, height: true}}
Hidden: {active: false, size: [100, 60], Label: {key: greeting}}
Replaced: {Label: {key: greeting}})");
    // Setting a text cuts the label's tie to its key, so the change of language below must leave
    // it alone.
    At<Label>("Replaced").SetText("Hi");
    Frames();
    const float shortWidth = At("Fitted").Size().x;
    EXPECT_FALSE(At<Label>("Hidden").IsClipped());

    texts.SetLanguage("xx");
    Frames();
    EXPECT_GT(At("Fitted").Size().x, shortWidth * 5);
    EXPECT_FALSE(At<Label>("Fitted").IsClipped());
    // The inactive label still follows the language and can tell that the longer text no longer
    // fits its 100 by 60 box.
    EXPECT_EQ(At<Label>("Hidden").PlainText(), "Bien le bonjour");
    EXPECT_TRUE(At<Label>("Hidden").IsClipped());
    EXPECT_EQ(At<Label>("Replaced").Text(), "Hi");

    At("Hidden").SetSize({600, 60});
    // No frame runs after the resize, so the answer has to be worked out when asked.
    EXPECT_FALSE(At<Label>("Hidden").IsClipped());
}

TEST_F(LabelTest, ReportsTheSizeAtWhichItsSmallestLettersAreShown) {
    LoadScene(R"(
Canvas:
  Canvas: {}
  children:
    Whole: {size: [800, 100], Label: {text: "Play", size: 60}}
    Shrunk: {size: [200, 100], Label: {text: "A long sentence", size: 60, minSize: 20}}
    Tagged: {size: [800, 100], Label: {text: "Play <size=50%>now</size>", size: 60}}
    Half: {size: [800, 100], scale: 0.5, Label: {text: "Play", size: 60}}
    Empty: {size: [800, 100], Label: {text: "", size: 60}})");
    Frames();
    EXPECT_EQ(At<Label>("Canvas/Whole").ShownSize(), 60);
    EXPECT_LT(At<Label>("Canvas/Shrunk").ShownSize(), 40);
    // The smallest letters count: half of 60 for the tagged word. An empty label has no letters
    // and reports its plain size.
    EXPECT_EQ(At<Label>("Canvas/Tagged").ShownSize(), 30);
    EXPECT_EQ(At<Label>("Canvas/Empty").ShownSize(), 60);

    std::map<std::string, float> shown;
    for (const Interface::VisibleLabel& label : Interface::VisibleLabels()) shown[label.object->Name()] = label.size;
    EXPECT_EQ(shown["Whole"], 60);
    // The list multiplies by the object's scale, 60 * 0.5 = 30, which is the size seen on screen.
    EXPECT_EQ(shown["Half"], 30);
    EXPECT_EQ(shown["Shrunk"], At<Label>("Canvas/Shrunk").ShownSize());
}

TEST_F(LabelTest, RefusesAnUnknownKeyOrSprite) {
    EXPECT_ANY_THROW(LoadScene("A: {Label: {key: no_such_key}}\nB: {Label: {text: <sprite=no/such_art>}}"));
    // Both mistakes are collected from a single load, in scene order, so the first doesn't hide
    // the second.
    EXPECT_THAT(PerGame<Catalog>().Errors().Lines(),
                testing::ElementsAre(testing::HasSubstr(":2: there is no text 'no_such_key'"),
                                     testing::HasSubstr("no/such_art")));
}

TEST_F(LabelTest, DrawsCentredCapitalsInsideTheirOutlineAndShadow) {
    LoadScene(R"(
Canvas:
  Canvas: {space: Screen}
  children:
    Text: {Label: {text: <color=#ff0000>H</color>, size: 200, outline: 0.1, shadow: 0.1, outlineColor: "#0000ff"}})");
    Frames();
    // Half the canvas size, so lengths in the scene are halved in the checks below.
    Screenshot screenshot(540, 960);
    const Bitmap& image = screenshot.Take();
    const Rect face = BoxOf(image, {255, 0, 0, 255});
    const Rect outline = BoxOf(image, {0, 0, 255, 255});
    // The capital itself is centred, without room being kept below it for descenders.
    EXPECT_LT(Distance(face.Center(), {270, 480}), 1.5f);
    EXPECT_NEAR(face.Height(), 73, 3);
    // An outline of 0.1 at size 200 is 20 canvas units, or 10 pixels here. Below the letter the
    // shadow adds 10 more, and rows count from the top, so that edge is max.y.
    EXPECT_NEAR(face.min.x - outline.min.x, 10, 1.5);
    EXPECT_NEAR(face.min.y - outline.min.y, 10, 1.5);
    EXPECT_NEAR(outline.max.y - face.max.y, 20, 1.5);
}

}  // namespace
}  // namespace Engine
