#pragma once

#include <vector>

#include "framework/views/view.h"

namespace Engine {
class Button;
}

namespace Korvane {

class ButtonMenu;
class LevelSelector;
class LevelView;
class Selector;

/// The level part of the home screen: one level's card, which opens the carousel, and the button that plays it.
/// It shows the newest unlocked level whenever it is enabled.
class MainMenu final : public View {
public:
    void Describe(Fields& f) override;

    void ShowLevel();
    void SelectLevel(int level);
    void OpenSelector();
    void OnPlay();

    Event<int> onLevelChanged;

private:
    void OnWake() override;
    void OnStart() override;
    void OnEnable() override;
    void OnNewLevelCompleted();

    Ref<Button> _play;
    Ref<LevelView> _levelView;
    Ref<LevelSelector> _levelSelector;
    int _level = 0;
    bool _started = false;
};

/// The home screen, whose tab bar opens on its third tab.
class MenuHome final : public View {
public:
    static constexpr int DefaultTab = 2;

    void Describe(Fields& f) override;

private:
    void OnWake() override;

    Ref<Selector> _selector;
    std::vector<Ref<ButtonMenu>> _tabs;
};

}  // namespace Korvane
