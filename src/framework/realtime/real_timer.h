#pragma once

#include <functional>
#include <string>

#include "engine/core/collections.h"
#include "engine/core/event.h"
#include "engine/core/time.h"
#include "framework/korvane.h"

namespace Engine {
class Label;
}

namespace Korvane {

/// A countdown on the wall clock. One with a key saves its end, and so runs on while the game is closed.
///
/// It looks at the clock once for every second that its owner passes to `Update`: at time scale 0, never.
class RealTimer : public Object {
public:
    using Formater = std::function<std::string(TimeSpan)>;

    /// Complete, and never saved.
    RealTimer() = default;

    /// Goes on from what is saved under `saveKey`. One that ended meanwhile is complete, with no event.
    explicit RealTimer(std::string saveKey);

    void Start(TimeSpan time);
    void Update(float deltaTime);

    /// Ends it now and raises `onComplete`, also when it is complete already.
    void Complete() { OnTimerComplete(); }

    /// True runs it and false holds it. The end does not move: holding only keeps it from noticing the clock.
    void Pause(bool value);

    void LoadSave();

    /// The label shows the time left from now on.
    void RegisterText(Ref<Label> label);
    void UnregisterText(Ref<Label> label) { RegisteredTexts.Remove(label); }

    bool IsComplete() const { return _isComplete; }
    const std::string& SaveKey() const { return _saveKey; }

    /// Both are as of the last look at the clock. The span is negative once the end has passed.
    TimeSpan TimeRemaining() const { return _timeRemaining; }
    const std::string& ReadableTimeRemaining() const { return _readableTimeRemaining; }

    /// A listener that drops the timer must leave it alive until `Update` has returned.
    Event<> onComplete;
    OrderedSet<Ref<Label>> RegisteredTexts;
    Formater TimeFormater = HoursMinutesSeconds;

private:
    /// As in "02:03:04"; whole days are left out.
    static std::string HoursMinutesSeconds(TimeSpan time);

    void OnTimerComplete();
    /// Whether the saved flag lets it run: only 1 does, and so does no flag at all.
    bool IsSavedAsRunning() const;
    void RefreshTexts();
    bool IsSaved() const { return !_saveKey.empty(); }
    std::string PauseSaveKey() const { return "PAUSE_" + _saveKey; }

    std::string _saveKey;
    std::string _readableTimeRemaining;
    UtcTime _endTime;
    TimeSpan _timeRemaining{};
    bool _isComplete = true;
    bool _isRunning = false;
    /// Seconds until the next look at the clock.
    float _delay = 0;
};

}  // namespace Korvane
