/*
 * Reads SVG drawings into sprites and follows their metadata into the objects a Puppet builds. Add
 * gives the text to the game's ArtLibrary and returns a sprite that is false if the drawing was
 * refused, with the reason left in problem. The shared Figure has three pieces and serves the
 * tests of measuring, of misspelt names and of puppets. One test walks the game's own art folder
 * instead.
 */
#include "engine/platform/folders.h"
#include "engine/render/drawing.h"
#include "engine/render/puppet.h"
#include "support/scene_test.h"

using namespace Engine;
using testing::HasSubstr;

namespace {

// Holds cases a reader of SVG could trip over: a group inside a comment, a nested group without an
// id, single quotes, and eyes that come before the head they belong to.
constexpr std::string_view Figure = R"(<?xml version="1.0"?>
<svg viewBox="0 0 120 240" data-pivot="60 240" data-slice="1 2 3 4" data-shape="poly 0,240 120,240 60,0; circle 60,60,30">
  <!-- <g id="ghost"> -->
  <g id="body" data-pivot="60 180"><g><rect x="30" y="120" width="60" height="120"/></g></g>
  <g id='eyes' data-pivot="90 60" data-parent="head"><circle cx="90" cy="60" r="5"/></g>
  <g id="head" data-pivot="60 120"><circle cx="60" cy="60" r="60"/></g>
</svg>)";

class SpriteTest : public SceneTest {
protected:
    Sprite Add(std::string_view name, std::string_view svg) {
        return Sprite(PerGame<ArtLibrary>().Add(name, svg, problem));
    }

    std::string problem;
};

TEST_F(SpriteTest, MetadataIsMeasuredFromThePivotWithYUp) {
    const Sprite figure = Add("figure", Figure);
    // The pivot {60, 240} is the middle of the bottom edge. A point becomes {x - 60, 240 - y}, so
    // the circle's centre {60, 60} ends up at {0, 180}.
    EXPECT_EQ(figure.Frame(), (Rect{{-60, 0}, {60, 240}}));
    EXPECT_EQ(figure.Borders(), (SliceBorders{1, 2, 3, 4}));
    ASSERT_EQ(figure.Shape().size(), 2);
    EXPECT_EQ(figure.Shape()[0].points, (std::vector<Vec2>{{-60, 0}, {60, 0}, {0, 240}}));
    EXPECT_EQ(figure.Shape()[1].center, (Vec2{0, 180}));
    // Body, eyes and head, in the order of the text. Neither the commented ghost nor the inner
    // group counts.
    ASSERT_EQ(figure.Pieces().size(), 3);
    EXPECT_EQ(figure.Pieces()[2], Sprite::Find("figure#head"));
}

TEST_F(SpriteTest, BrokenAndMissingDrawingsAreRefusedWithAReason) {
    // Each text has one fault of its own. The slice needs 5 + 5 = 10 of a width of 9, and the last
    // two groups each name the other as parent, so neither could be placed first.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", "ends too early"},
        {R"(<svg viewBox="0 0 9 9"><g>)", "ends too early"},
        {R"(<svg width="9"/>)", "viewBox"},
        {R"(<svg viewBox=9/>)", "quoted value"},
        {R"(<svg viewBox="0 0 9 9" data-pivot="1 x"/>)", "not a list of numbers"},
        {R"(<svg viewBox="0 0 9 9" data-slice="5 0 5 0"/>)", "do not fit"},
        {R"(<svg viewBox="0 0 9 9" data-detail="1.5"/>)", "at most 1"},
        {R"(<svg viewBox="0 0 9 9" data-shape="poly 0,0 1,1"/>)", "3 to 8 points"},
        {R"(<svg viewBox="0 0 9 9"><g id="a" data-parent="b"/><g id="b" data-parent="a"/></svg>)", "cannot follow"},
    };
    for (const auto& [svg, reason] : cases) {
        EXPECT_FALSE(Add("broken", svg)) << svg;
        EXPECT_THAT(problem, HasSubstr(reason));
    }

    Add("figure", Figure);
    AddFile("typos", "SpriteRenderer: {sprite: nowhere}\nPuppet: {sprite: 'figure#tail'}");
    // Reading the file is what reports the errors, so the returned object isn't needed. Both
    // mistakes must be listed, each with its own line.
    PerGame<Catalog>().Get<SceneObject>("typos");
    EXPECT_THAT(PerGame<Catalog>().Errors().Lines(), testing::ElementsAre(HasSubstr(":1: there is no sprite 'nowhere'"),
                                                                          HasSubstr(":2: the sprite 'figure' has no")));
}

TEST_F(SpriteTest, EveryDrawingOfTheGameShowsSomething) {
    const std::filesystem::path& folder = PerGame<Folders>().art;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() != ".svg") continue;
        // The name is the path below the art folder without its ending, so vfx/dot.svg is looked
        // up as vfx/dot.
        const std::string name = entry.path().lexically_relative(folder).replace_extension();
        const Sprite sprite = Sprite::Find(name, &problem);
        ASSERT_TRUE(sprite) << problem;
        EXPECT_THAT(sprite.Source().Rasterise(32, 32).pixels, testing::Contains(testing::Ne(Pixel{}))) << name;
    }
}

TEST_F(SpriteTest, APuppetPutsItsPiecesOnTheirPivotsAndKeepsThemThroughAChangeOfDrawing) {
    const Sprite figure = Add("figure", Figure);
    LoadScene("Hero: {position: [1, 0], Puppet: {sprite: figure}, children: {body: {children: {Belt: {}}}}}");
    // Body's pivot is 60 units above the figure's, and 120 units make a metre: 0.5 up from Hero at
    // {1, 0}. Belt sits at the origin of the body object that the scene already names.
    EXPECT_EQ(At("Hero/body/Belt").Position(), (Vec2{1, 0.5f}));
    const SceneObject& eyes = At("Hero/head/eyes");
    // The pivot {90, 60} is 30 right of the figure's and 180 above it, which gives {0.25, 1.5}
    // from Hero.
    EXPECT_EQ(eyes.Position(), (Vec2{1.25f, 1.5f}));

    At<Puppet>("Hero").SetSprite(Add("blob", R"(<svg viewBox="0 0 9 9"/>)"));
    // A drawing without pieces is shown whole on the body. The other pieces lose their sprites but
    // their objects stay, so the reference to the eyes remains good for the checks below.
    EXPECT_EQ(At<SpriteRenderer>("Hero/body").CurrentSprite().Name(), "blob");
    EXPECT_FALSE(eyes.Get<SpriteRenderer>()->CurrentSprite());

    At<Puppet>("Hero").SetSprite(figure);
    EXPECT_EQ(&At("Hero/head/eyes"), &eyes);
    EXPECT_EQ(eyes.Position(), (Vec2{1.25f, 1.5f}));
}

}  // namespace
