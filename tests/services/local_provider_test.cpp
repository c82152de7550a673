/*
 * Runs the local provider against a temporary folder, where it reads remote_config.yaml and writes
 * analytics.jsonl. The config tests read defaults first, then lay the overrides over them during
 * start-up, and look at both the resulting record and the warnings. The analytics tests compare
 * the log file itself, including its rotation and what happens when it can't be written.
 */
#include "services/local/local_provider.h"

#include "engine/core/strings.h"
#include "engine/data/fields.h"
#include "services/local/remote_config.h"
#include "support/scene_test.h"
#include "support/temp_folder.h"

namespace Services {
namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;

// Its fields give the tests one number with a range, one without and a list.
struct Gift final : RemoteRecord {
    void Describe(Fields& f) override {
        f("Amount", Amount, NonNegative);
        f("Limit", Limit);
        f("Waves", Waves);
    }

    int Amount = 0;
    int Limit = 0;
    std::vector<int> Waves;
};

class LocalServices : public SceneTest {
protected:
    LocalServices() {
        Register<Gift>();
        Install(std::make_unique<LocalProvider>(saves.Path()));
    }

    // The order matters: the defaults and the override file must be there before Initialize, and
    // the frames let start-up finish before the record is read.
    Gift GiftWithOverrides(std::string_view overrides) {
        EXPECT_THAT(ReadDefaults("Gift: {Amount: 5, Limit: 1, Waves: [2]}"), testing::IsEmpty());
        saves.Write("remote_config.yaml", overrides);
        Sdk().Initialize();
        Frames(10);
        return Sdk().GetItemOrDefault<Gift>();
    }

    // Syntax errors and errors of content gather in one list, returned as lines.
    static std::vector<std::string> ReadDefaults(std::string_view yaml) {
        DataErrors errors;
        PerGame<RemoteConfig>().ReadDefaults(*ParseYaml(yaml, "defaults.yaml", errors), errors);
        return errors.Lines();
    }

    TempFolder saves;
};

TEST_F(LocalServices, StartUpEndsLaterAndIsReplayedToLateListeners) {
    Object listener;
    int early = 0;
    int late = 0;
    Sdk().Initialize();
    Sdk().onInitFinished.Add(&listener, [&] { ++early; });
    // One frame is too few for start-up to end, which leaves time to add listeners after
    // Initialize.
    Frames();
    EXPECT_EQ(early, 0);
    Frames(10);
    // No frame runs after this, so a late listener must be called while it is being added. The
    // early one is not called again.
    Sdk().onInitFinished.Add(&listener, [&] { ++late; });
    EXPECT_EQ(early, 1);
    EXPECT_EQ(late, 1);
}

TEST_F(LocalServices, ABadOverrideIsLoggedAndCostsOnlyItself) {
    const Gift gift = GiftWithOverrides("Gift:\n  Amount: -3\n  Limit: 7\n  Waves: [1, x]\n  Typo: 1\nOther: {A: 1}");
    EXPECT_EQ(gift.Amount, 5);
    EXPECT_EQ(gift.Limit, 7);
    EXPECT_THAT(gift.Waves, ElementsAre(2));
    EXPECT_THAT(log.TakeWarnings(), ElementsAre(HasSubstr(".yaml:2:"), HasSubstr(".yaml:4:"), HasSubstr(".yaml:5:"),
                                                HasSubstr(".yaml:6:")));
}

TEST_F(LocalServices, OverridesThatAreNotYamlLeaveTheDefaults) {
    EXPECT_EQ(GiftWithOverrides("Gift: {Amount: [").Amount, 5);
    EXPECT_EQ(log.TakeWarnings().size(), 1u);
}

TEST_F(LocalServices, AMistakeInTheDefaultsIsADataError) {
    EXPECT_THAT(ReadDefaults("Gift: {Amuont: 1}\nGfit: {}"),
                ElementsAre(HasSubstr("defaults.yaml:1: unknown key"), HasSubstr("defaults.yaml:2: 'Gfit'")));
}

TEST_F(LocalServices, ReportsAreLoggedOneALineWithPropertiesInOrder) {
    Sdk().Report(Analytics::PauseButton{true});
    Sdk().Report(Analytics::CustomEvent{"upgrade", "custom", Json::Object({{"type", "Ring"}, {"level", 2}})});
    // Every report ends in a newline, so the split leaves an empty last piece.
    EXPECT_THAT(Split(saves.Read("analytics.jsonl"), '\n'),
                ElementsAre(R"({"event":"pause","pressed":true})",
                            R"({"event":"upgrade","type":"custom","properties":{"type":"Ring","level":2}})", ""));
}

TEST_F(LocalServices, AFullLogIsRotatedAndAnUnwritableOneWarnsOnce) {
    // One byte short of the limit, so the next report no longer fits: the full file moves to
    // analytics.1.jsonl and the report opens a new one.
    const std::string full(AnalyticsLog::MaxBytes - 1, 'x');
    saves.Write("analytics.jsonl", full);
    Sdk().Report(Analytics::GameInteractable{});
    EXPECT_TRUE(saves.Read("analytics.1.jsonl") == full);
    EXPECT_EQ(saves.Read("analytics.jsonl"), "{\"event\":\"game_interactable\"}\n");

    // Without its folder the log can't be written; three reports fail, but only the first may
    // warn.
    std::filesystem::remove_all(saves.Path());
    for (int i = 0; i < 3; ++i) Sdk().Report(Analytics::GameInteractable{});
    EXPECT_EQ(log.TakeWarnings().size(), 1u);
}

}  // namespace
}  // namespace Services
