/*
 * Checks how numbers are written for the player in English and in French, and that such text stays
 * out of what is stored. A table pairs calls that write a number with the text expected in each
 * language. One test runs the table in an English launch, quits, and runs it again in a French
 * one. The other plays in French with large sums of money, then searches the saves and reports for
 * the no-break space.
 */
#include <functional>
#include <string>

#include "engine/core/per_game.h"
#include "engine/data/catalog.h"
#include "engine/localization/fill_in.h"
#include "engine/localization/localization.h"
#include "engine/localization/number_text.h"
#include "framework/tools/digit_extension.h"
#include "game/economy/currency_so.h"
#include "play/play_test.h"

namespace {

using namespace Engine;
using namespace Korvane;

/// The no-break space that holds French groups of digits and the percent sign to their number.
constexpr std::string_view Hold = "\u00A0";

// The search resumes at the byte just replaced, which is fine because the no-break space holds no
// underscore. "1_500" becomes "1", the no-break space and "500".
std::string French(std::string text) {
    for (size_t at = text.find('_'); at != std::string::npos; at = text.find('_', at)) text.replace(at, 1, Hold);
    return text;
}

struct Case {
    // Held as a call, not as finished text, so that it runs under the language of the launch that
    // checks it.
    std::function<std::string()> write;
    std::string english;
    /// With "_" for each no-break space.
    std::string french;
};

// Many rows sit at the edge of a rule: 9999.7 rounds up to 10,000 without a suffix while 12'345
// becomes 12.3K, and 999'950 stays at 1,000K instead of moving on to M.
const Case Cases[] = {
    {[] { return DigitExtension::Format(0.4f); }, "0", "0"},
    {[] { return DigitExtension::Format(999); }, "999", "999"},
    {[] { return DigitExtension::Format(1500); }, "1,500", "1_500"},
    {[] { return DigitExtension::Format(9999.7); }, "10,000", "10_000"},
    {[] { return DigitExtension::Format(12'345); }, "12.3K", "12,3K"},
    {[] { return DigitExtension::Format(1.5e6); }, "1.5M", "1,5M"},
    {[] { return DigitExtension::Format(999'950); }, "1,000K", "1_000K"},
    {[] { return DigitExtension::Format(1e27); }, "1,000S", "1_000S"},
    {[] { return DigitExtension::Format(-2.5e6); }, "-2,500,000", "-2_500_000"},
    {[] { return DigitExtension::FormatNumber(1'234'560, ".k"); }, "1,234.6k", "1_234,6k"},
    {[] { return DigitExtension::FormatTenths(-2.75); }, "-2.8", "-2,8"},
    {[] { return LocalizePercent(DigitExtension::FormatTenths(37.5)); }, "37.5%", "37,5_%"},
    {[] { return LocalizePercent(DigitExtension::Format(2500)); }, "2,500%", "2_500_%"},
    {[] { return LocalizeRange("2", LocalizePercent("10")); }, "2 to 10%", "2 à 10_%"},
    {[] { return FillIn("{0}/{1} {2}", 12.5f, 40.0, 1500); }, "12.5/40 1500", "12,5/40 1500"},
    {[] { return FillIn("{0} {1} {2} {3}", 16.8f, 0.1f, -0.0f, 1e-7); }, "16.8 0.1 0 0.0000001",
     "16,8 0,1 0 0,0000001"},
    {[] { return FillIn("{0} {1}", 1e-7f, -1.5e-5f); }, "0.0000001 -0.000015", "0,0000001 -0,000015"},
    {[] { return FillIn("{0}", 1e20f); }, "100000000000000000000", "100000000000000000000"},
    {[] { return DigitExtension::FormatTenths(16.8f); }, "16.8", "16,8"},
    {[] { return DigitExtension::FormatTenths(-0.04f); }, "0", "0"},
    {[] { return DigitExtension::FormatTenths(1e20f); }, "100000000000000000000", "100000000000000000000"},
    {[] { return DigitExtension::Format(16.8f); }, "17", "17"},
    {[] { return DigitExtension::Format(-0.0f); }, "0", "0"},
    {[] { return DigitExtension::Format(1e20f); }, "100Q", "100Q"},
    {[] { return LocalizePrice("$12.99"); }, "$12.99", "12,99_$"},
    {[] { return FillIn("+{0}% <size=70%>{1}%</size>{2}%", 2.5f, "-3"); }, "+2.5% <size=70%>-3%</size>{2}%",
     "+2,5_% <size=70%>-3_%</size>{2}%"},
};

class NumberTextTest : public PlayTest {
protected:
    void StartIn(const char* language) {
        options.language = language;
        Start();
        ASSERT_EQ(PerGame<Localization>().Language(), language);
    }
};

TEST_F(NumberTextTest, ShownNumbersTakeTheMarksOfTheLanguage) {
    StartIn("en");
    for (const Case& each : Cases) EXPECT_EQ(each.write(), each.english);
    Quit();
    StartIn("fr");
    // The English text names the failing row, since the calls themselves print nothing useful.
    for (const Case& each : Cases) EXPECT_EQ(each.write(), French(each.french)) << "English: " << each.english;
}

TEST_F(NumberTextTest, WhatIsSavedOrReportedStaysInTheEnglishForm) {
    options.language = "fr";
    Boot();
    // Large enough to be written with groups and decimals wherever a shown form leaked into a save or a report.
    PerGame<Catalog>().Get<CurrencySO>("currencies/gold")->Add(1'234'567.5);
    PerGame<Catalog>().Get<CurrencySO>("currencies/gems")->Add(12'345);
    // The bot must use up its time without stalling, so that there is real play behind the saves
    // and reports.
    ASSERT_EQ(Command("bot 90")["stopped"], "time");
    // The space gives a shown French number away. A decimal comma could not, as JSON is full of
    // commas.
    EXPECT_EQ(Command("prefs").Text().find(Hold), std::string::npos);
    for (const Json& report : Reports()) EXPECT_EQ(report.Text().find(Hold), std::string::npos) << report.Text();
}

}  // namespace
