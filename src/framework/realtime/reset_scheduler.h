#pragma once

#include <memory>
#include <string>

#include "engine/core/enum_names.h"
#include "engine/scene/component.h"
#include "framework/realtime/real_timer.h"

namespace Korvane {

/// Raises `onReset` at a fixed UTC `hour` and `minute` of each period, and saves when it last did under `saveKey`.
///
/// When it starts it makes up for the current period's reset if that fell due while the game was closed, but not for
/// those of earlier periods. On the very first launch it always resets.
class ResetScheduler : public Component {
public:
    void Describe(Fields& f) override;

    /// The countdown to the next reset; a new one after each.
    Ref<RealTimer> Timer() const { return _timer.get(); }

    /// Whether it has reset since the game started.
    bool HasReseted() const { return _hasReseted; }

    /// The earliest time there is, when it has never reset.
    UtcTime LastReset() const;
    void SetLastReset(UtcTime time);

    /// The reset of the current period, which may be past or still to come.
    virtual UtcTime GetResetTime() const = 0;
    /// The first reset that is later than now.
    virtual UtcTime GetNextResetTime() const = 0;

    Event<> onReset;

protected:
    /// The reset's time of day, on the current UTC date.
    UtcTime TodayAtResetTime() const;
    /// The current period's reset if that is still to come, or else the one a `period` later.
    UtcTime NextResetEvery(std::chrono::days period) const;

private:
    void OnWake() override { ScheduleNextReset(); }
    void OnStart() override;
    void OnUpdate() override;

    bool ShouldForceImmediateReset() const;
    void PerformReset();
    void ScheduleNextReset();
    void OnTimerComplete();

    std::string _saveKey;
    int _hour = 0;
    int _minute = 0;
    std::shared_ptr<RealTimer> _timer;
    bool _hasReseted = false;
};

/// Resets every day.
class Daily final : public ResetScheduler {
public:
    UtcTime GetResetTime() const override { return TodayAtResetTime(); }
    UtcTime GetNextResetTime() const override { return NextResetEvery(std::chrono::days(1)); }
};

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };
ENUM_NAMES(DayOfWeek, Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday);

/// Resets on one `dayOfWeek`. Its periods run from Sunday to Saturday.
class Weekly final : public ResetScheduler {
public:
    static constexpr int WEEK_LENGTH = 7;

    void Describe(Fields& f) override;

    UtcTime GetResetTime() const override;
    UtcTime GetNextResetTime() const override { return NextResetEvery(std::chrono::days(WEEK_LENGTH)); }

private:
    DayOfWeek _dayOfWeek = DayOfWeek::Sunday;
};

}  // namespace Korvane
