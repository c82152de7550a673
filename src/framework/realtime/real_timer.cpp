/*
 * Counts down to a stored end time rather than summing frame deltas, so the time left always comes
 * from the clock. Loading or starting sets the end, Update looks at the clock about once a second,
 * and completion clears the saved end before telling listeners.
 */
#include "framework/realtime/real_timer.h"

#include <fmt/core.h>

#include "engine/core/log.h"
#include "engine/core/utc_text.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/label.h"
#include "framework/realtime/saved_time.h"

namespace Korvane {

namespace {

constexpr float RefreshInterval = 1;

}  // namespace

RealTimer::RealTimer(std::string saveKey) : _saveKey(std::move(saveKey)) { LoadSave(); }

void RealTimer::LoadSave() {
    const std::optional<UtcTime> end = FindSavedTime(_saveKey);
    const UtcTime now = Time::UtcNow();
    // An absent end reads as complete, which is also what completion leaves behind by deleting it.
    _isComplete = !end || now >= *end;
    _isRunning = !_isComplete && IsSavedAsRunning();
    _delay = RefreshInterval;
    if (end) _endTime = *end;
    if (!_isComplete) _timeRemaining = _endTime - now;
}

bool RealTimer::IsSavedAsRunning() const {
    // Absent, it runs; text or a real is logged by the store and reads as absent.
    const std::optional<int> flag = Prefs::FindInt(PauseSaveKey());
    if (flag && *flag != 0 && *flag != 1)
        Log::Warning("the saved {} is {}, neither 0 nor 1, and holds its countdown", PauseSaveKey(), *flag);
    return flag.value_or(1) == 1;
}

void RealTimer::Start(TimeSpan time) {
    _endTime = Time::UtcNow() + time;
    if (IsSaved()) Prefs::SetString(_saveKey, ToRoundTripText(_endTime));
    // Also overwrites the saved flag, which an earlier completion left at 0; otherwise the new
    // countdown would load as held.
    Pause(true);
    _timeRemaining = time;
    RefreshTexts();
    _isComplete = false;
    _delay = RefreshInterval;
}

void RealTimer::Update(float deltaTime) {
    if (!_isRunning) return;
    _delay -= deltaTime;
    if (_delay > 0) return;

    // Reset, not carried over: a 2.5 second frame causes one look, and no time is lost because the
    // end is fixed.
    _delay = RefreshInterval;
    _timeRemaining = _endTime - Time::UtcNow();
    RefreshTexts();
    if (_timeRemaining <= TimeSpan::zero()) OnTimerComplete();
}

void RealTimer::Pause(bool value) {
    _isRunning = value;
    if (IsSaved()) Prefs::SetBool(PauseSaveKey(), value);
}

// The event comes last so that a listener may call Start: raised any earlier, the lines after it
// would stop the new countdown.
void RealTimer::OnTimerComplete() {
    if (IsSaved()) Prefs::Delete(_saveKey);
    Pause(false);
    _isComplete = true;
    onComplete.Raise();
}

void RealTimer::RegisterText(Ref<Label> label) {
    RegisteredTexts.Add(label);
    label->SetText(_readableTimeRemaining);
}

void RealTimer::RefreshTexts() {
    // The look that completes the timer usually falls just past the end, so the formatter is given
    // the span without its sign.
    _readableTimeRemaining = TimeFormater(std::chrono::abs(_timeRemaining));
    for (const Ref<Label>& label : RegisteredTexts) {
        if (label) label->SetText(_readableTimeRemaining);
    }
}

std::string RealTimer::HoursMinutesSeconds(TimeSpan time) {
    // A span of 1 day, 2 hours and 5 seconds gives "02:00:05".
    const std::chrono::hh_mm_ss parts(time % std::chrono::days(1));
    return fmt::format("{:02}:{:02}:{:02}", parts.hours().count(), parts.minutes().count(), parts.seconds().count());
}

}  // namespace Korvane
