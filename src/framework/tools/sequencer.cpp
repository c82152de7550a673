/*
 * Runs the steps in order as one routine; a finished run also goes through `Cancel`, so both
 * endings clear every step and raise `onComplete`.
 */
#include "framework/tools/sequencer.h"

#include "engine/core/time.h"
#include "engine/data/fields.h"

namespace Korvane {

void Sequencer::Describe(Fields& f) {
    f("sequence", _sequence);
    f("onStart", _onStart);
    f("onComplete", _onComplete);
}

void Sequencer::Execute() {
    if (_run.IsRunning()) return;
    _onStart.Raise();
    _run = StartRoutine(Run());
}

Routine Sequencer::Run() {
    for (const auto& step : _sequence) {
        const int64_t launchFrame = Time::Frame();
        co_await step->Launch();
        // A step that ended in the frame it began still takes up that frame.
        if (Time::Frame() == launchFrame) co_await NextFrame();
    }
    // Dropped first, or `Cancel` would stop the very routine that is calling it.
    _run = {};
    Cancel();
}

void Sequencer::Cancel() {
    _run.Stop();
    for (const auto& step : _sequence) step->Clear();
    _onComplete.Raise();
}

}  // namespace Korvane
