/*
 * Checks how a stat's value follows from its base and modifiers, how a set of stats removes
 * modifiers by their source and tells its listeners, and how a view shows such values as text. The
 * view tests run a scene, since counting up, colours and effects take frames; the others need
 * none.
 */
#include "engine/ui/label.h"
#include "framework/stats/stat_behaviour.h"
#include "framework/stats/stat_modifier_builders.h"
#include "framework/stats/views/stat_view.h"
#include "support/scene_test.h"

using namespace Korvane;

namespace {

using enum StatModType;
using testing::ElementsAre;

TEST(StatTest, AppliesItsModifiersInOrder) {
    const struct {
        float base;
        std::vector<StatModifier> modifiers;
        float expected;
    } cases[] = {
        {1.23456f, {}, 1.2346f},
        {10, {{0.5, PercentMult}, {0.1f, PercentAdd}, {5, Flat}, {0.2f, PercentAdd}}, 29.25},
        {10, {{1, PercentAdd, 250}, {5, Flat, 220}, {0.5, PercentAdd, 200}}, 40},
    };
    for (const auto& [base, modifiers, expected] : cases) {
        Stat stat(base);
        for (const StatModifier& modifier : modifiers) stat.AddModifier(std::make_shared<StatModifier>(modifier));
        EXPECT_EQ(stat.Value(), expected);
    }
    EXPECT_EQ(static_cast<int>(Stat(2.5)), 2);
}

TEST(StatTest, NeverReadsAStaleValue) {
    Stat stat(10);
    EXPECT_EQ(stat.Value(), 10);
    // The value has been read before each change, so one that was kept from the earlier reading
    // would show up here.
    stat.BaseValue = 20;
    EXPECT_EQ(stat.Value(), 20);
    stat.AddModifier(std::make_shared<StatModifier>(5, Flat));
    EXPECT_EQ(Stat(stat).Value(), 25);
    // A modifier made without a source counts as one from the null source.
    EXPECT_TRUE(stat.RemoveAllModifiersFromSource(nullptr));
    EXPECT_EQ(stat.Value(), 20);
}

TEST(StatsTest, RemovesBySourceAndAnnouncesEveryStatButLeavesItsCopiesAlone) {
    Object ring, potion;
    Stats stats;
    stats.Add(StatType::Strength, Stat(1));
    stats.Add(StatType::MaxHealth, Stat(50));
    StatModifierArrayBuilder bonus;
    bonus.Value = {10, 20};
    // The index picks from the values of the builder: 20 for the ring and, by default, the first,
    // 10, for the potion. MaxHealth is then 50 + 20 + 10 = 80.
    stats.AddModifier(StatType::MaxHealth, bonus.Build(&ring, 1));
    stats.AddModifier(StatType::MaxHealth, bonus.Build(&potion));

    std::vector<float> heard;
    stats.onStatChanged.Add(&ring, [&](StatType, float value) { heard.push_back(value); });
    // Taken before the removal, the copy keeps its 80, and clearing it adds nothing to what the
    // listener hears.
    Stats copy = stats;
    stats.RemoveModifiers(&ring);
    EXPECT_EQ(copy[StatType::MaxHealth], 80);
    copy.Clear();

    // Strength is announced too, though it has not changed.
    EXPECT_THAT(heard, ElementsAre(1, 60));
    EXPECT_THROW(stats[StatType::CritRate], CheckFailure);
    EXPECT_THROW(bonus.Build(&ring, 2), CheckFailure);
}

class StatViewTest : public SceneTest {
protected:
    StatView& Load(const std::string& kind) {
        LoadScene(
            "Line: {Label: {}, children: {Up: {}, Down: {}}, StatView: {StatType: MaxHealth, tValue: ., "
            "posVFX: ./Up, negVFX: ./Down, view: " +
            kind + "}}");
        return At<StatView>("Line");
    }
    Label& Value() { return At<Label>("Line"); }
};

TEST_F(StatViewTest, ShowsEachKindOfValue) {
    // Percent shows only what exceeds 1, so 1.25 gives 25, while TotalPercent shows the whole. The
    // halves 12.5 and 2.5 come out as 12 and 2.
    for (const auto& [kind, value, text] : {std::tuple{"Percent", 1.25f, "25"},
                                            {"TotalPercent", 0.125f, "12"},
                                            {"Rounded", 2.5f, "2"},
                                            {"Float", 12345.0f, "12.3K"}}) {
        Load(kind).Set(value, false);
        EXPECT_EQ(Value().Text(), text) << kind;
    }
}

TEST_F(StatViewTest, CountsToItsValuesAndANewOneCutsTheAnimationShort) {
    StatView& view = Load("Rounded");
    view.SetFormat(100, 5, true);
    Frames(5);
    // Five frames in, the count is still on its way to 100, and only the effect for a rise is on.
    EXPECT_THAT(Value().Text(), testing::MatchesRegex("[1-9][0-9]"));
    EXPECT_TRUE(At("Line/Up").IsActive() && !At("Line/Down").IsActive());
    RunFor(0.3f);
    EXPECT_EQ(Value().PlainText(), "100 (+5)");

    view.Set(40, true);
    Frames(5);
    // A falling value tints the text, which takes away some of its green.
    EXPECT_LT(Value().color.g, 1);
    // Cuts in while the count to 40 is running. Neither its numbers nor its tint may come back in
    // the time that follows.
    view.Set(7, false);
    RunFor(0.3f);
    EXPECT_EQ(Value().Text(), "7");
    EXPECT_EQ(Value().color, Color());

    // Hidden, it shows its value at once and leaves no effect behind for its return.
    At("Line").SetActive(false);
    view.Set(60, true);
    EXPECT_EQ(Value().Text(), "60");
    // IsActiveSelf asks for the effects' own flags, since the hidden parent alone would make them
    // inactive.
    EXPECT_FALSE(At("Line/Up").IsActiveSelf() || At("Line/Down").IsActiveSelf());
}

}  // namespace
