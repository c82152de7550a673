/*
 * Builds the debug menu when it wakes and then only switches between finished pages. The pages are
 * sorted first; each then gets a tab and a scroll view, which it fills through a Screen. _pages,
 * _tabs and _shownPages share one index, which the tabs' click handlers keep, so their order must
 * not change afterwards.
 */
#include "services/local/debug_menu.h"

#include <algorithm>

#include "engine/core/collections.h"
#include "engine/data/fields.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "services/input_button.h"

namespace Services {

using namespace Engine;

/// Puts a page's controls into the content of its scroll view.
class DebugMenu::Screen final : public DebugScreen {
public:
    Screen(const DebugMenu& menu, SceneObject& content) : _menu(menu), _content(content) {}

    void AddLabel(const std::string& text) override { Instantiate(_menu._label, &_content)->SetText(text); }

    void AddButton(const std::string& text, std::function<void()> action) override {
        const Ref<Button> button = Instantiate(_menu._button, &_content);
        button->Owner().GetInChildren<Label>()->SetText(text);
        // The handler belongs to the new button's object and holds its own action, as the Screen
        // is gone by the time of a press.
        button->onClick.Add(&button->Owner(), [action = std::move(action)] { Call(action); });
    }

    void AddInputButton(const std::string& label, const std::string& hint,
                        std::function<void(const std::string&)> action) override {
        Instantiate(_menu._inputButton, &_content)->Set(label, hint, std::move(action));
    }

private:
    const DebugMenu& _menu;
    SceneObject& _content;
};

void DebugMenu::Describe(Fields& f) {
    f("pages", _pages, NotEmpty);
    f("tabBar", _tabBar);
    f("tab", _tab, Template);
    f("pageArea", _pageArea);
    f("page", _page, Template);
    f("label", _label, Template);
    f("button", _button, Template);
    f("inputButton", _inputButton, Template);
}

void DebugMenu::OnWake() {
    // Stable, so that order indexes 1, 0, 1 become 0, 1, 1 with the two pages of index 1 still in
    // the order of the data.
    std::stable_sort(_pages.begin(), _pages.end(),
                     ByKey([](const std::unique_ptr<DebugPage>& page) { return page->GetOrderIndex(); }));
    for (int index = 0; index < std::ssize(_pages); ++index) {
        AddTab(index);
        const Ref<ScrollView> page = Instantiate(_page, _pageArea.Get());
        // Lives for this pass only, so a page must not keep a reference to it for its callbacks.
        Screen screen(*this, page->Content());
        _pages[index]->SetupScreen(screen);
        _shownPages.push_back(&page->Owner());
    }
    // Called after the loop, since ShowPage goes by the number of tabs and needs a shown page for
    // each.
    ShowPage(0);
}

void DebugMenu::AddTab(int index) {
    const Ref<Toggle> tab = Instantiate(_tab, _tabBar.Get());
    tab->Owner().SetName(_pages[index]->GetTitle());
    tab->Owner().GetInChildren<Label>()->SetText(_pages[index]->GetTitle());
    // The index is captured by value, as the loop in OnWake moves on.
    tab->onClick.Add(this, [this, index] { ShowPage(index); });
    _tabs.push_back(tab);
}

void DebugMenu::ShowPage(int index) {
    for (int each = 0; each < std::ssize(_tabs); ++each) {
        // Sets every tab, the clicked one included, so a click on the tab of the open page leaves
        // it on.
        _tabs[each]->SetOnSilently(each == index);
        _shownPages[each]->SetActive(each == index);
    }
}

void DebugMenu::Close() {
    // Hidden first, so that the menu is off the screen even if its destruction is completed later.
    Owner().SetActive(false);
    Owner().Destroy();
}

}  // namespace Services
