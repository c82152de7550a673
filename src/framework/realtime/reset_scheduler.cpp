/*
 * Turns a UTC time of day and a saved last reset into reset events. Waking starts an unsaved
 * countdown to the next reset, starting makes up for one already due, and each completion resets
 * and then schedules again. Subclasses supply the period.
 */
#include "framework/realtime/reset_scheduler.h"

#include "engine/core/utc_text.h"
#include "engine/data/fields.h"
#include "engine/prefs/prefs.h"
#include "framework/realtime/real_time.h"
#include "framework/realtime/saved_time.h"

namespace Korvane {

using namespace std::chrono;

void ResetScheduler::Describe(Fields& f) {
    f("saveKey", _saveKey, NotEmpty);
    f("hour", _hour, Between(0, 23));
    f("minute", _minute, Between(0, 59));
    f("onReset", onReset);
}

UtcTime ResetScheduler::LastReset() const { return FindSavedTime(_saveKey).value_or(UtcTime::min()); }

void ResetScheduler::SetLastReset(UtcTime time) { Prefs::SetString(_saveKey, ToRoundTripText(time)); }

UtcTime ResetScheduler::TodayAtResetTime() const {
    return floor<days>(Time::UtcNow()) + hours(_hour) + minutes(_minute);
}

UtcTime ResetScheduler::NextResetEvery(days period) const {
    const UtcTime reset = GetResetTime();
    // For a daily reset at 06:00, 05:00 gives today's and exactly 06:00 gives tomorrow's.
    return reset > Time::UtcNow() ? reset : reset + period;
}

void ResetScheduler::OnStart() {
    if (ShouldForceImmediateReset()) PerformReset();
}

void ResetScheduler::OnUpdate() {
    // Its completion replaces the timer, which has to outlive that call.
    if (const std::shared_ptr<RealTimer> timer = _timer) timer->Update(Time::Delta());
}

bool ResetScheduler::ShouldForceImmediateReset() const {
    const UtcTime reset = GetResetTime();
    // With no readable last reset, LastReset is the minimum time, so a reset already due this
    // period is performed.
    return RealTime::IsFirstConnection() || (Time::UtcNow() >= reset && LastReset() < reset);
}

void ResetScheduler::PerformReset() {
    _hasReseted = true;
    // Listeners run before the save, so LastReset still gives them the previous reset.
    onReset.Raise();
    SetLastReset(Time::UtcNow());
}

void ResetScheduler::ScheduleNextReset() {
    _timer = std::make_shared<RealTimer>();
    // Each timer is new, so the listener has to be added each time.
    _timer->onComplete.Add(this, &ResetScheduler::OnTimerComplete);
    const UtcTime now = Time::UtcNow();
    _timer->Start(GetNextResetTime() - now);
}

void ResetScheduler::OnTimerComplete() {
    PerformReset();
    ScheduleNextReset();
}

void Weekly::Describe(Fields& f) {
    ResetScheduler::Describe(f);
    f("dayOfWeek", _dayOfWeek);
}

UtcTime Weekly::GetResetTime() const {
    const UtcTime today = TodayAtResetTime();
    const auto daysSinceSunday = static_cast<int>(weekday(floor<days>(today)).c_encoding());
    // On a Wednesday (3) with Monday (1) chosen, this adds -2 days: the reset is this week's,
    // already past.
    return today + days(static_cast<int>(_dayOfWeek) - daysSinceSunday);
}

}  // namespace Korvane
