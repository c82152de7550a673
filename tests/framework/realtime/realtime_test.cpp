/*
 * Kills and relaunches a game under a simulated UTC clock, to check what a countdown and the daily
 * and weekly resets carry over in the saved prefs. Launch() restarts the game on the same save
 * folder and sets the counters to zero, so an expected count covers only the time since the latest
 * launch. A change that must outlive a kill is followed by Frames() before the next Launch(); keep
 * that order in new tests.
 */
#include <cstdlib>
#include <ctime>

#include "engine/core/utc_text.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/label.h"
#include "framework/realtime/real_time.h"
#include "framework/realtime/realtime_event.h"
#include "framework/realtime/reset_scheduler.h"
#include "support/scene_test.h"
#include "support/temp_folder.h"

using namespace Korvane;

namespace {

using namespace std::chrono_literals;

struct Gift final : RealtimeEvent {
    void StartTimer() override { Timer()->Start(1h); }
};

/// Runs on a real save folder, in a time zone whose date is a day ahead of UTC's for most of the day.
class RealtimeTest : public SceneTest, public Object {
protected:
    RealtimeTest() {
        if (const char* zone = std::getenv("TZ")) _usualZone = zone;
        // POSIX counts this offset westward, so -13:45 puts local time 13:45 ahead of UTC and the
        // local date changes at 10:15 UTC. Code that used local days would reset at the wrong
        // time.
        setenv("TZ", "AHEAD-13:45", 1);
        tzset();
    }

    ~RealtimeTest() override {
        // Ends the game while the test zone is still set and the save folder still exists, since
        // _saves is destroyed right after this body.
        runtime.reset();
        _usualZone ? setenv("TZ", _usualZone->c_str(), 1) : unsetenv("TZ");
        tzset();
    }

    /// Kills the game and starts it again at `time`.
    void Launch(std::string_view time) {
        Restart();
        Register<Gift>();
        // Set before the scene loads, so that loading already compares the saved times with the
        // time of this launch.
        SetClock(time);
        ASSERT_TRUE(Prefs::Open(_saves.Path()));
        LoadScene(R"(
RealTime: managers/real_time
Gift: {Gift: {saveKey: GIFT}, Label: {}}
Daily: {Daily: {saveKey: DAILY, hour: 8}}
Weekly: {Weekly: {saveKey: WEEKLY, dayOfWeek: Monday}})");
        completions = dailyResets = 0;
        Countdown().onComplete.Add(this, [this] { ++completions; });
        At<Daily>("Daily").onReset.Add(this, [this] { ++dailyResets; });
        // The listeners are attached before this first frame, so a reset that is due at launch has
        // been counted when Launch() returns.
        Frames();
    }

    static void SetClock(std::string_view time) { Time::SimulateUtc(ParseUtc(time).value()); }
    RealTimer& Countdown() { return *At<Gift>("Gift").Timer(); }

    void StartGiftAt(std::string_view time) {
        Launch(time);
        // Launch() has already run a frame. Setting the clock again makes the countdown start on
        // the exact second and end at 13:00:00 sharp.
        SetClock(time);
        At<Gift>("Gift").StartTimer();
        Frames();
    }

    int completions = 0;
    int dailyResets = 0;

private:
    TempFolder _saves;
    std::optional<std::string> _usualZone;
};

TEST_F(RealtimeTest, ACountdownSurvivesAKillAndFollowsTheClock) {
    StartGiftAt("2030-01-01T12:00:00Z");
    // The end of the countdown is saved, not its start or what remains, so a relaunch needs only
    // the clock to work out the rest.
    EXPECT_EQ(Prefs::GetString("GIFT"), "2030-01-01T13:00:00.0000000Z");

    Launch("2030-01-01T12:30:00Z");
    Countdown().RegisterText(At<Label>("Gift"));
    EXPECT_EQ(At<Label>("Gift").Text(), "00:30:00");

    // Now 26:03:06 before the end. The label leaves out the full day and shows the remaining 2
    // hours.
    SetClock("2029-12-31T10:56:54Z");
    RunFor(1.5f);
    EXPECT_THAT(At<Label>("Gift").Text(), testing::StartsWith("02:03:0"));

    SetClock("2030-01-01T13:00:00Z");
    // While game time stands still the end is not announced, though the clock has reached it. It
    // comes once time runs again, and the saved end is then removed.
    Time::SetScale(0);
    RunFor(2);
    EXPECT_EQ(completions, 0);
    Time::SetScale(1);
    RunFor(3);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(Prefs::FindString("GIFT"));
    EXPECT_EQ(Prefs::FindInt("PAUSE_GIFT"), 0);
}

TEST_F(RealtimeTest, ACountdownThatEndedWhileClosedLoadsCompleteWithNoEvent) {
    StartGiftAt("2030-01-01T12:00:00Z");
    Launch("2030-01-01T14:00:00Z");
    RunFor(2);
    EXPECT_TRUE(Countdown().IsComplete());
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(Prefs::FindString("GIFT"));
}

TEST_F(RealtimeTest, AHeldCountdownStaysHeldAfterAKill) {
    StartGiftAt("2030-01-01T12:00:00Z");
    // False holds the countdown and true lets it run. Holding does not move the end: released
    // after 13:00, the countdown completes within 1.5 seconds instead of running its remaining
    // hour.
    Countdown().Pause(false);
    Frames();
    Launch("2030-01-01T12:59:59Z");
    RunFor(3);
    EXPECT_FALSE(Countdown().IsComplete());
    Countdown().Pause(true);
    RunFor(1.5f);
    EXPECT_EQ(completions, 1);
}

TEST_F(RealtimeTest, OnlyAPauseFlagOf1OrNoneLetsASavedCountdownRun) {
    // Text in place of a number counts as no flag, so the countdown runs, whereas a number other
    // than 0 or 1 holds it. Both give one warning.
    const struct {
        void (*save)();
        bool runs;
        size_t warnings;
    } flags[] = {
        {[] { Prefs::Delete("PAUSE_GIFT"); }, true, 0},      {[] { Prefs::SetInt("PAUSE_GIFT", 1); }, true, 0},
        {[] { Prefs::SetInt("PAUSE_GIFT", 0); }, false, 0},  {[] { Prefs::SetInt("PAUSE_GIFT", 2); }, false, 1},
        {[] { Prefs::SetInt("PAUSE_GIFT", -1); }, false, 1}, {[] { Prefs::SetString("PAUSE_GIFT", "1"); }, true, 1},
    };
    for (size_t i = 0; i < std::size(flags); ++i) {
        StartGiftAt("2030-01-01T12:00:00Z");
        log.TakeWarnings();  // those about the flag of the case before
        flags[i].save();
        Frames();
        // One second before the end, so that a countdown that runs must complete within the 3
        // seconds that follow.
        Launch("2030-01-01T12:59:59Z");
        RunFor(3);
        EXPECT_EQ(completions, flags[i].runs ? 1 : 0) << i;
        EXPECT_EQ(log.TakeWarnings().size(), flags[i].warnings) << i;
    }
}

TEST_F(RealtimeTest, AConnectionThatCannotBeReadIsOneNowAndNoFirstLaunch) {
    Launch("2030-01-01T09:00:00Z");
    ASSERT_EQ(dailyResets, 1);
    void (*const unreadable[])() = {
        [] { Prefs::SetString("LAST_CONNECTION", "yesterday"); },
        [] { Prefs::SetString("LAST_CONNECTION", ""); },
        [] { Prefs::SetInt("LAST_CONNECTION", 1893488400); },
    };
    // The bad value is taken as the present, 10:00. No 08:00 lies between it and now, so nothing
    // resets, and the launch writes a valid time over it.
    for (size_t i = 0; i < std::size(unreadable); ++i) {
        unreadable[i]();
        Frames();
        Launch("2030-01-01T10:00:00Z");
        EXPECT_FALSE(RealTime::IsFirstConnection()) << i;
        EXPECT_EQ(dailyResets, 0) << i;
        EXPECT_FALSE(At<Weekly>("Weekly").HasReseted()) << i;
        EXPECT_EQ(log.TakeWarnings().size(), 1u) << i;
        EXPECT_EQ(Prefs::GetString("LAST_CONNECTION"), "2030-01-01T10:00:00Z") << i;
    }

    // With no value at all it is a first launch again, and the daily reset is repeated although
    // the 09:00 launch had made it.
    Prefs::Delete("LAST_CONNECTION");
    Frames();
    Launch("2030-01-01T11:00:00Z");
    EXPECT_TRUE(RealTime::IsFirstConnection());
    EXPECT_EQ(dailyResets, 1);
}

TEST_F(RealtimeTest, EachPeriodResetsOnceHoweverOftenTheGameIsKilled) {
    const struct {
        const char* time;
        int daily;
        bool weekly;
    } launches[] = {
        {"2030-01-01T08:05:00Z", 1, true},   // the first launch, on a Tuesday
        {"2030-01-01T23:00:00Z", 0, false},  // past 08:00 of the next day in the local zone
        {"2030-01-02T07:00:00Z", 0, false},
        {"2030-01-02T09:00:00Z", 1, false},
        {"2030-01-01T09:00:00Z", 0, false},  // the clock was put back
        {"2030-01-02T09:01:00Z", 0, false},
        {"2030-01-13T07:00:00Z", 0, false},  // a Sunday: the resets of earlier periods are not made up for
        {"2030-01-14T08:00:00Z", 1, true},
    };
    for (const auto& [time, daily, weekly] : launches) {
        Launch(time);
        EXPECT_EQ(dailyResets, daily) << time;
        EXPECT_EQ(At<Weekly>("Weekly").HasReseted(), weekly) << time;
    }
}

TEST_F(RealtimeTest, AResetFallsDueWhileTheGameRunsAndSchedulesTheNext) {
    Launch("2030-01-01T09:00:00Z");
    // Two seconds before the daily hour, so that the reset falls due inside RunFor(5). The launch
    // before it has used up the reset that a first launch brings.
    Launch("2030-01-02T07:59:58Z");
    RunFor(5);
    EXPECT_EQ(dailyResets, 1);
    // The jump passes 08:00 on three days, the 3rd to the 5th, yet adds a single reset.
    SetClock("2030-01-05T12:00:00Z");
    RunFor(3);
    EXPECT_EQ(dailyResets, 2);
    Launch("2030-01-05T12:01:00Z");
    EXPECT_EQ(dailyResets, 0);
}

TEST_F(RealtimeTest, TextThatIsNoTimeCountsAsAbsent) {
    Launch("2030-01-01T09:00:00Z");
    Prefs::SetString("GIFT", "soon");
    Prefs::SetString("DAILY", "2030-13-45");
    Frames();
    Launch("2030-01-01T10:00:00Z");
    EXPECT_TRUE(Countdown().IsComplete());
    // The 09:00 launch had made this day's reset. With the text under DAILY unreadable it is made
    // once more.
    EXPECT_EQ(dailyResets, 1);
    EXPECT_EQ(log.TakeWarnings().size(), 2u);
}

}  // namespace
