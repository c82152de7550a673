/*
 * Exercises the small helpers that other framework code leans on: the per-type registry, number
 * shortening, saved lists, clamped resources and frame-driven routines. Tests that need objects,
 * frames or the warning log run in a scene fixture, where a host component starts the routine and
 * frames are stepped by hand. The others are plain tests on local objects. Routine lengths are
 * measured in frames, so the expected counts depend on when a routine is first resumed.
 */
#include "engine/core/check.h"
#include "engine/core/time.h"
#include "framework/tools/a_waitable.h"
#include "framework/tools/digit_extension.h"
#include "framework/tools/json_helper.h"
#include "framework/tools/korv_coroutine.h"
#include "framework/tools/resource.h"
#include "framework/tools/singleton.h"
#include "support/scene_test.h"

namespace Korvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Manager : Component {};
struct SpecialManager final : Manager {};
struct Step final : AWaitable {};

struct BagEntry {
    std::string ItemName;

    void Members(JsonMembers& m) { m("ItemName", ItemName); }
};

class CoreHelpers : public SceneTest {
protected:
    template <class T = Manager>
    static Ref<T> Make() {
        // Each call adds a new child, so two calls give two separate components even though the
        // objects share a name.
        return PerGame<Scene>().Root().AddChild("Manager").Add<T>();
    }

    int FramesUntilOver(RoutineHandle routine) {
        int frames = 0;
        // The cap of 100 turns a routine that does not end into a failed comparison instead of a
        // hang.
        for (; routine.IsRunning() && frames < 100; ++frames) Frames();
        return frames;
    }
};

// Yields once per counted frame; a count of zero or less finishes without yielding.
Routine WaitFrames(int count) {
    while (count-- > 0) co_await NextFrame();
}

TEST_F(CoreHelpers, TheFirstRegistrationWinsAndADuplicateIsDestroyed) {
    const Ref<SpecialManager> first = Make<SpecialManager>();
    const Ref<Manager> second = Make();
    EXPECT_TRUE(Singleton::Set<Manager>(first));
    // The refused component is not gone at once: its reference turns false only after the next
    // frame.
    EXPECT_FALSE(Singleton::Set(second.Get()));
    Frames();
    EXPECT_FALSE(second);
    EXPECT_EQ(Singleton::Get<Manager>().Get(), first.Get());
    // Lookup goes by the type given at registration, not by the object's real type. The special
    // manager was stored as Manager, so asking for SpecialManager finds nothing.
    EXPECT_FALSE(Singleton::Get<SpecialManager>());

    first->Owner().Destroy();
    Frames();
    EXPECT_THROW(Singleton::Get<Manager>()->Owner(), CheckFailure);
}

TEST_F(CoreHelpers, AKeptManagerSurvivesALoadAndOnlyComponentsUnregister) {
    Object plain;
    Singleton::Set(&plain);
    // The second argument is what carries the manager through the scene load below.
    Singleton::Set(Make().Get(), true);
    LoadScene("Other:");
    ASSERT_TRUE(Singleton::Get<Manager>());

    // A plain Object stays registered after this call, while the same call for a component empties
    // the slot of its type.
    Singleton::Destroy(&plain);
    Singleton::Destroy(Make().Get());
    EXPECT_TRUE(Singleton::Get<Object>());
    EXPECT_FALSE(Singleton::Get<Manager>());
}

// The suffix is chosen before rounding. So 9999.7 is still below the limit and prints as 10,000
// rather than 10K, and 999'950 becomes 999.95 thousand, which rounds to 1,000K instead of moving
// up to 1M. The tie at 12.25 goes to the even digit, 12.2. Negative numbers are grouped but not
// shortened.
TEST(DigitExtension, ShortensFromTenThousandOn) {
    const std::pair<double, std::string> cases[] = {
        {0.4f, "0"},         {-0.4, "0"},       {9999, "9,999"},   {9999.7, "10,000"},
        {10'000, "10K"},     {12'345, "12.3K"}, {12'250, "12.2K"}, {999'950, "1,000K"},
        {1'234'567, "1.2M"}, {1e15, "1q"},      {1e27, "1,000S"},  {-2'500'000, "-2,500,000"},
    };
    for (const auto& [number, text] : cases) EXPECT_EQ(DigitExtension::Format(number), text);
    // The given suffix fixes the divisor, so the number stays in thousands however large:
    // 1'234'560 / 1000 = 1,234.56, shown with one decimal.
    EXPECT_EQ(DigitExtension::FormatNumber(5e6, ".k"), "5,000k");
    EXPECT_EQ(DigitExtension::FormatNumber(1'234'560, ".k"), "1,234.6k");
}

TEST_F(CoreHelpers, SavedListsRoundTrip) {
    EXPECT_EQ(JsonHelper::ToJson(std::vector{true, false}), R"({"Values":[true,false]})");
    EXPECT_THAT(JsonHelper::FromJson<bool>(R"({"Values":[true,false]})"), ElementsAre(true, false));

    // The converter writes n quote marks, which forces escaping in the saved text. Reading back
    // takes each string's length, so 1 and 2 return only if the escapes are undone.
    const std::string saved = JsonHelper::ToJson(std::vector{1, 2}, [](int n) { return std::string(n, '"'); });
    EXPECT_EQ(saved, R"({"Values":["\"","\"\""]})");
    EXPECT_THAT(JsonHelper::FromJson<size_t>(saved, [](const std::string& text) { return text.size(); }),
                ElementsAre(1, 2));

    EXPECT_THAT(JsonHelper::FromJson<int>(""), IsEmpty());
    EXPECT_THAT(log.TakeWarnings(), IsEmpty());
}

TEST_F(CoreHelpers, ABadListIsLoggedAndABadElementCostsOnlyItself) {
    // One text for each way to fail: it does not parse, has no list, is no object, or holds a
    // number where the list belongs. Each costs one warning.
    for (const char* text : {"{broken", "{}", "[1]", R"({"Values":3})"}) {
        EXPECT_THAT(JsonHelper::FromJson<int>(text), IsEmpty()) << text;
        EXPECT_EQ(log.TakeWarnings().size(), 1u) << text;
    }
    // A bad number keeps its place as 0, so later indices do not shift. A bad object in the next
    // check is dropped instead.
    EXPECT_THAT(JsonHelper::FromJson<int>(R"({"Values":[2,"x",1]})"), ElementsAre(2, 0, 1));
    EXPECT_THAT(JsonHelper::FromJson<BagEntry>(R"({"Values":[{"ItemName":5},{"ItemName":"sword"}]})"),
                ElementsAre(testing::Field(&BagEntry::ItemName, "sword")));
    EXPECT_EQ(log.TakeWarnings().size(), 2u);
}

TEST(Resource, EventsCarryTheRequestedChange) {
    Object listener;
    std::vector<std::string> heard;
    Resource health;
    health.SetMax(10);
    health.onValueChanged.Add(&listener, [&](float change) { heard.push_back(fmt::to_string(change)); });
    health.onDepleted.Add(&listener, [&] { heard.emplace_back("depleted"); });

    // Remove returns what could not be taken. Here 10 - 2 leaves 8 and nothing is owed; taking 15
    // from 10 further down returns 5.
    EXPECT_EQ(health.Remove(2), 0);
    health.Add(5);
    EXPECT_EQ(health.Value, 10);
    EXPECT_EQ(health.Remove(15), 5);
    EXPECT_EQ(health.Remove(3), 3);
    health.Set(99);
    EXPECT_EQ(health.Value, 10);
    health.Empty();
    // Listeners hear the amount asked for, not the amount applied: adding 5 to 8 reports 5
    // although the value stops at 10. Removing from an empty resource adds no "-3", and emptying
    // one by hand adds no second "depleted".
    EXPECT_THAT(heard, ElementsAre("-2", "5", "-15", "depleted", "0", "0"));
}

TEST(Resource, TheValueFollowsANewMaximumWhenFullOrTooLarge) {
    // Each row is value, new maximum, expected value, starting from a maximum of 10. A full 10
    // grows to 20, a partial 5 stays, and 5 is cut to 3.
    const std::array<float, 3> cases[] = {{10, 20, 20}, {5, 20, 5}, {5, 3, 3}};
    for (const auto& [value, newMax, expected] : cases) {
        Resource resource;
        resource.SetMax(10);
        resource.Value = value;
        resource.SetMax(newMax);
        EXPECT_EQ(resource.Value, expected);
    }
}

TEST_F(CoreHelpers, ParallelRoutinesEndWithTheSlowest) {
    const Ref<Manager> host = Make();
    EXPECT_EQ(FramesUntilOver(host->StartRoutine(KorvCoroutine::RunParallel(host, {}))), 1);

    std::vector<Routine> routines;
    for (const int frames : {3, 10, 5}) routines.push_back(WaitFrames(frames));
    // The routines overlap, so the total is about the longest, 10, and not the sum of 18. One
    // frame either way is allowed.
    EXPECT_NEAR(FramesUntilOver(host->StartRoutine(KorvCoroutine::RunParallel(host, std::move(routines)))), 10, 1);
}

TEST_F(CoreHelpers, RunHandsOnTheLastValueYielded) {
    int last = 0;
    // Gives 1, 2, 3 and then an empty optional, which ends the run.
    const auto countToThree = [count = 0]() mutable { return count < 3 ? std::optional(++count) : std::nullopt; };
    const auto keep = [&last](int value) { last = value; };
    EXPECT_EQ(FramesUntilOver(Make()->StartRoutine(KorvCoroutine::Run<int>(countToThree, keep))), 3);
    EXPECT_EQ(last, 3);

    // The exchange hands out 7 once and leaves an empty optional behind. The source yields
    // std::any here, so the value must be unpacked to int before it reaches the callback.
    const auto yieldOnce = [value = std::optional<std::any>(7)]() mutable { return std::exchange(value, {}); };
    FramesUntilOver(Make()->StartRoutine(KorvCoroutine::Run<int, std::any>(yieldOnce, keep)));
    EXPECT_EQ(last, 7);
}

TEST_F(CoreHelpers, AWaitForgetsAnEarlierComplete) {
    Step step;
    step.Complete();
    const RoutineHandle wait = Make()->StartRoutine(step.Wait());
    // Three frames give the early Complete time to end the wait if it were remembered. The count
    // of 1 below shows that the wait was still running.
    Frames(3);
    step.Complete();
    EXPECT_EQ(FramesUntilOver(wait), 1);
}

}  // namespace
}  // namespace Korvane
