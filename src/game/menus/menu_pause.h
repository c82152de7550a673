#pragma once

#include "framework/views/modal.h"

namespace Korvane {

/// The pause screen: `yes` asks whether to give up the run, and `no` goes on with it.
class MenuPause final : public Modal {
public:
    void Describe(Fields& f) override;

    void GoToMainMenu();
    void ContinueGame();

private:
    void OnWake() override;
    void OnDisable() override;

    Ref<SceneObject> _quitGame;
};

/// Asks whether to give up the run.
class QuitGame final : public Modal {
public:
    void GoHome();

private:
    void OnWake() override;
};

}  // namespace Korvane
