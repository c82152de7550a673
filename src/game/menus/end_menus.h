#pragma once

#include "framework/views/view.h"

namespace Engine {
class Button;
class Label;
}  // namespace Engine

namespace Korvane {

class EndScreenReward;
class ViewLinker;

/// The screen of a won level.
class MenuWin final : public View {
public:
    void Describe(Fields& f) override;

    void ReturnHome();

private:
    void OnStart() override;
    void OnEnable() override;

    Ref<Button> _mainMenu;
    Ref<EndScreenReward> _endScreenReward;
};

/// The screen of a fallen hero. Its `linker`, on the same object, leads from the revive offer to the summary and home.
class MenuLose final : public Component {
public:
    void Describe(Fields& f) override;

    void ReturnHome();

private:
    void OnWake() override;
    void OnEnable() override;

    Ref<ViewLinker> _linker;
};

/// The summary of a lost run. Showing it is what ends the run.
class MenuLoseReward final : public View {
public:
    void Describe(Fields& f) override;

private:
    void OnEnable() override;

    Ref<Label> _waves;
    Ref<EndScreenReward> _endScreenReward;
};

}  // namespace Korvane
