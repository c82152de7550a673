#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "framework/korvane.h"

namespace Korvane {

class Popup;

/// Keeps the flag that says a run is in progress, and offers to resume that run once, at the next start.
class ResumeManager final : public Component {
public:
    static constexpr std::string_view SAVE_RESUME = "SAVE_RESUME";

    void Describe(Fields& f) override;

    static bool CanResume();
    static void SetCanResume(bool value);

private:
    void OnWake() override;
    void OnStart() override;

    void OnGameReset() { SetCanResume(false); }
    void OnLevelStarted() { SetCanResume(true); }
    void OnStateChanged();

    Ref<Popup> _menuResume;
};

}  // namespace Korvane
