/*
 * Covers filling placeholders, choosing a language, checking the text tables and writing numbers
 * the local way. Load parses small YAML files held in memory, puts their texts into the per-game
 * Localization and returns the errors; the tests then translate keys or compare those errors.
 * Files are named by language folder, and the tables of other languages are measured against the
 * English ones.
 */
#include "engine/localization/localization.h"

#include <cstdlib>

#include "support/scene_test.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

class LocalizationTest : public SceneTest {
protected:
    /// Replaces the game's texts with these files, given by name and content. Returns what is wrong with them.
    std::vector<std::string> Load(const std::map<std::string, std::string>& files) {
        DataErrors errors;
        std::vector<DataNode::Ptr> trees;
        std::vector<Document> documents;
        for (const auto& [name, yaml] : files)
            documents.push_back({"locales/" + name, *trees.emplace_back(ParseYaml(yaml, name, errors))});
        // texts is a reference, so this resets the per-game object itself, the one Translate uses,
        // and nothing of an earlier Load remains.
        texts = {};
        texts.Load(documents, errors);
        return errors.Lines();
    }

    Localization& texts = PerGame<Localization>();
};

TEST(FillIn, ReplacesNumberedPlaceholdersAndLeavesTheRest) {
    EXPECT_EQ(FillIn("{1} of {0}, {1} at {2}", 7, "two", 0.1f), "two of 7, two at 0.1");
    // Inserted text is not searched again, so the {1} that came from argument 0 stays.
    EXPECT_EQ(FillIn("{0}{1}", "{1}", "x"), "{1}x");
    // Doubled braces become single ones, so {{{0}}} gives {5}. An index without an argument, a
    // name, a negative or overflowing number and an unclosed brace stay as written.
    EXPECT_EQ(FillIn("{{{0}}} {1} {x} {} {-1} {99999999999999999999999} {0", 5),
              "{5} {1} {x} {} {-1} {99999999999999999999999} {0");
}

TEST_F(LocalizationTest, TranslatesIntoTheSelectedLanguage) {
    ASSERT_THAT(Load({{"en/a", "wave: Wave {0}"}, {"fr/b", "wave: Vague {0}"}, {"he/a", "wave: '{0}'"}}),
                ElementsAre());
    Object listener;
    int changes = 0;
    texts.onLanguageChanged.Add(&listener, [&] { ++changes; });

    EXPECT_EQ(Translate("wave", 2), "Wave 2");
    EXPECT_TRUE(texts.SetLanguage("fr"));
    // Choosing the current language again succeeds but raises no event, hence the single change
    // below.
    EXPECT_TRUE(texts.SetLanguage("fr"));
    EXPECT_FALSE(texts.SetLanguage("xx"));
    EXPECT_EQ(Translate(TextKey("wave"), 2), "Vague 2");
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(texts.IsRightToLeft());
    texts.SetLanguage("he");
    EXPECT_TRUE(texts.IsRightToLeft());

    EXPECT_EQ(Translate(""), "");
    EXPECT_EQ(Translate("absent"), "absent");
    EXPECT_EQ(log.TakeErrors().size(), 1u);
}

TEST_F(LocalizationTest, StartsInTheSystemsLanguageUnlessToldOtherwise) {
    struct Case {
        const char *system, *wanted, *expected;
    };
    for (const Case each : {Case{"fr_FR.UTF-8", "", "fr"}, {"de_DE.UTF-8", "", "en"}, {"fr_FR.UTF-8", "en", "en"}}) {
        Load({{"en/a", "ok: OK"}, {"fr/a", "ok: Oui"}});
        // LANGUAGE can take precedence over LANG, so a value already set on the machine would
        // spoil the cases.
        unsetenv("LANGUAGE");
        setenv("LANG", each.system, true);
        EXPECT_TRUE(texts.SetStartLanguage(each.wanted));
        EXPECT_EQ(texts.Language(), each.expected) << each.system;
    }
    // The environment belongs to the whole process and would reach later tests.
    unsetenv("LANG");
    EXPECT_FALSE(texts.SetStartLanguage("xx"));
}

TEST_F(LocalizationTest, RefusesTablesThatDisagree) {
    // One line can have two faults: en/b:1 names missing art and repeats a key of en/a.
    EXPECT_THAT(Load({{"en/a", "wave: Wave {0}\nplay: Play"},
                      {"en/b", "play: <sprite=no/such_art>"},
                      {"fr/a", "wave: Vague\nextra: De trop"},
                      {"stray", "a: b"}}),
                UnorderedElementsAre(
                    testing::ContainsRegex("^en/b:1: .*no/such_art"), "en/b:1: 'play' already has a text in en/a",
                    "fr/a:1: 'wave' needs the same placeholders as in English", "fr/a:2: 'extra' has no English text",
                    "en/a:2: 'play' has no text in 'fr'", "stray:1: texts belong in the folder of their language"));
}

TEST_F(LocalizationTest, RefusesNumberMarksThatCouldBeTakenForDigits) {
    const std::string english = "number_decimal: \".\"\nnumber_group: \",\"\n";
    EXPECT_THAT(Load({{"en/a", english},
                      {"fr/a", "number_decimal: \"\"\nnumber_group: \"1\""},
                      {"de/a", "number_decimal: \",\"\nnumber_group: \",\""},
                      {"es/a", "number_decimal: \",\"\nnumber_group: \"\""},
                      {"it/a", "number_decimal: \"+\"\nnumber_group: \".\""}}),
                UnorderedElementsAre("fr/a:1: the decimal mark cannot be empty",
                                     "fr/a:2: a mark in a number can hold no digit or sign",
                                     "de/a:2: the mark between groups of digits must differ from the decimal mark",
                                     "it/a:1: a mark in a number can hold no digit or sign"));
    // es passes with an empty group mark, so the comma goes and the point becomes a comma.
    texts.SetLanguage("es");
    EXPECT_EQ(LocalizeNumber("-1,234.5"), "-1234,5");
}

}  // namespace
}  // namespace Engine
