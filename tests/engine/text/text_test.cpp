/*
 * Checks rich text from markup to placed glyphs. Markup is parsed into symbols that carry colour
 * and scale, a layout measures or arranges those symbols in a box, and a glyph image supplies the
 * outline. Expected sizes come from measuring other strings with the same font, so few numbers
 * depend on the font's own metrics. The tests share no state.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/text/rich_text.h"
#include "engine/text/text_layout.h"
#include "engine/text/unicode.h"

namespace Engine {
namespace {

// Glyphs of one line share exactly the same pen height, so the distinct values count the lines.
size_t LineCount(const TextLayout& layout) {
    std::set<float> baselines;
    for (const TextLayout::Placed& placed : layout.placed) baselines.insert(placed.pen.y);
    return baselines.size();
}

Vec2 Measure(std::string_view markup, const TextStyle& style = {}) {
    return TextLayout::Measure(RichText::Parse(markup), style);
}

TEST(RichText, DropsItsTagsAndShowsAnythingElseAsWritten) {
    const std::pair<const char*, const char*> cases[] = {
        {"5 (<color=#00FF00>+2</color>)", "5 (+2)"},
        {"2x\n<uppercase>cœur épée</uppercase> ok", "2x\nCŒUR ÉPÉE ok"},
        {"1<sprite=\"Polygon 53\" name=Arrow>2<sprite=icons/gold>", "12"},
        {"a < b <size=70%>c</size></size> > d", "a < b c > d"},
        {"<color=red><size=0%><b><sprites><", "<color=red><size=0%><b><sprites><"},
        {"cut \xc3", "cut ?"},
    };
    // A tag is dropped only if it is known and well formed: a surplus </size> goes, while
    // <size=0%> and <sprites> stay as text. The lone lead byte \xc3 becomes a question mark.
    for (const auto& [markup, plain] : cases) EXPECT_EQ(RichText::Parse(markup).Plain(), plain);
    // The multiplication sign sits among the accented capitals in Unicode but has no lower case,
    // so it must stay.
    EXPECT_EQ(ToLower("ÉPÉE ×2"), "épée ×2");
}

TEST(RichText, TagsNestAndNameSprites) {
    const RichText text = RichText::Parse("<size=70%>" + Colored("a<color=#0000ff>b</color>c", {1, 0, 0}) +
                                          "</size>d<sprite=\"Polygon 53\" name=Arrow><sprite=icons/gold>");
    // Four letters and two sprites make six symbols. Closing the inner colour brings back the
    // outer red for c, and d has neither colour nor scale left.
    ASSERT_EQ(text.symbols.size(), 6u);
    EXPECT_EQ(text.symbols[1].color, (Color{0, 0, 1}));
    EXPECT_EQ(text.symbols[2].color, (Color{1, 0, 0}));
    EXPECT_EQ(text.symbols[2].scale, 0.7f);
    EXPECT_FALSE(text.symbols[3].color);
    EXPECT_EQ(text.symbols[3].scale, 1);
    EXPECT_EQ(text.sprites, (std::vector<std::string>{"inline/arrow", "icons/gold"}));
}

TEST(TextLayout, KernsAndScales) {
    EXPECT_LT(Measure("AV").x, Measure("A").x + Measure("V").x - 1);
    EXPECT_FLOAT_EQ(Measure("<size=50%>Wave").x, Measure("Wave").x / 2);
    EXPECT_FLOAT_EQ(Measure("a\n\nb").y, Measure("a").y * 3);
    EXPECT_EQ(Measure(""), Vec2());
}

TEST(TextLayout, WrapsBetweenWordsAndFitsItsOwnMeasure) {
    const RichText text = RichText::Parse("Deal twelve damage");
    const TextStyle style{.wrap = true, .align = HorizontalAlign::Left};
    const TextLayout whole = TextLayout::Arrange(text, style, TextLayout::Measure(text, style));
    EXPECT_TRUE(whole.fits);
    EXPECT_EQ(LineCount(whole), 1u);

    // The box is too narrow for the last word, which moves down whole. Spaces get no placed entry,
    // so index 10 is the d of "damage", at the left edge.
    const TextLayout wrapped = TextLayout::Arrange(text, style, {Measure("Deal twelve dam").x, 500});
    EXPECT_TRUE(wrapped.fits);
    EXPECT_EQ(LineCount(wrapped), 2u);
    EXPECT_EQ(wrapped.placed[10].pen.x, 0);

    EXPECT_FALSE(TextLayout::Arrange(text, style, {Measure("dama").x, 5000}).fits) << "a word is cut";
    EXPECT_FALSE(TextLayout::Arrange(text, style, {5000, 20}).fits);
    EXPECT_FALSE(TextLayout::Arrange(text, style, {1, 1}).fits);
    // A box of zero size counts as fitting, unlike the tiny one above.
    EXPECT_TRUE(TextLayout::Arrange(text, style, {}).fits);
}

TEST(TextLayout, ShrinksToFitButNoFurtherThanItsLeastSize) {
    const RichText text = RichText::Parse("Legendary");
    const TextStyle style{.size = 60, .minSize = 30};
    const TextLayout shrunk = TextLayout::Arrange(text, style, Measure("Legendary", {.size = 45}));
    EXPECT_TRUE(shrunk.fits);
    // The box was measured at size 45, so the search may settle between 42 and 45 but not above.
    EXPECT_NEAR(shrunk.placed[0].size, 43.5f, 1.5f);

    const TextLayout cramped = TextLayout::Arrange(text, style, {50, 100});
    EXPECT_FALSE(cramped.fits);
    EXPECT_EQ(cramped.placed[0].size, 30);
}

TEST(GlyphImage, OutlineIsSolidRoundAndDropsDownwards) {
    const GlyphImage dot = Font::Get(FontWeight::Black).Rasterize(U'.', 40);
    const GlyphImage thick = dot.Thickened(12, 4);
    // The outline adds 12 on each side and the drop 4 more below, so the offset loses 12 across
    // and 12 + 4 = 16 in height.
    EXPECT_EQ(thick.offset, (dot.offset - Vec2{12, 16}));
    EXPECT_EQ(thick.coverage.front(), 0);
    // The middle column must be opaque without a gap between dot and drop, while the empty first
    // pixel shows a rounded corner.
    for (int y = 2; y < thick.height - 2; ++y) EXPECT_EQ(thick.coverage[y * thick.width + thick.width / 2], 255) << y;
}

}  // namespace
}  // namespace Engine
