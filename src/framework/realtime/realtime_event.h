#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "framework/realtime/real_timer.h"

namespace Korvane {

/// The base of a component that owns one countdown, saved under its `saveKey`. An override calls its base's.
class RealtimeEvent : public Component {
public:
    void Describe(Fields& f) override;

    /// None until it has woken.
    Ref<RealTimer> Timer() const { return _timer.get(); }

    virtual void StartTimer() = 0;

    /// Ends the countdown now, if one is under way.
    virtual void Complete();

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnUpdate() override;

private:
    std::string _saveKey;
    std::unique_ptr<RealTimer> _timer;
};

}  // namespace Korvane
