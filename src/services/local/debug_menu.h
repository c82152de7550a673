#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "services/debug_page.h"

namespace Engine {
class Button;
class Label;
class ScrollView;
class Toggle;
}  // namespace Engine

namespace Services {

class InputButton;

/// The services' debug menu: a tab for each of its `pages`, and under it the controls of the page chosen.
///
/// Each page is set up once, when the menu wakes, into a `page` of its own in `pageArea`; the tabs only show one and
/// hide the others. Its `label`, `button` and `inputButton` are the templates of a page's controls. It changes
/// nothing in the game: the time runs on under it.
class DebugMenu final : public Engine::Component {
public:
    static constexpr std::string_view File = "services/debug_menu";

    void Describe(Engine::Fields& f) override;

    /// The pages in the order of their tabs.
    const std::vector<std::unique_ptr<DebugPage>>& Pages() const { return _pages; }

    void ShowPage(int index);

    /// Goes away at the end of the frame.
    void Close();

private:
    class Screen;

    void OnWake() override;
    void AddTab(int index);

    std::vector<std::unique_ptr<DebugPage>> _pages;
    Engine::Ref<Engine::SceneObject> _tabBar;
    Engine::Ref<Engine::Toggle> _tab;
    Engine::Ref<Engine::SceneObject> _pageArea;
    Engine::Ref<Engine::ScrollView> _page;
    Engine::Ref<Engine::Label> _label;
    Engine::Ref<Engine::Button> _button;
    Engine::Ref<InputButton> _inputButton;

    std::vector<Engine::Ref<Engine::Toggle>> _tabs;
    std::vector<Engine::Ref<Engine::SceneObject>> _shownPages;
};

}  // namespace Services
