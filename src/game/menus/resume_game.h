#pragma once

#include "framework/views/popup.h"

namespace Korvane {

/// Offers to go on with the run that was under way when the game was closed.
class ResumeGame final : public Popup {
public:
    void Describe(Fields& f) override;

    void StartGame();

private:
    void OnWake() override;

    Ref<Button> _resume;
};

}  // namespace Korvane
