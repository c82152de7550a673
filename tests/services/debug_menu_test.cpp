/*
 * Opens the debug menu with a posted F12 key and works it as a user would, through its tabs and
 * buttons. The fixture registers a page type of its own, installs and initializes the local
 * provider, and loads a scene for the menu to appear in. One test covers who may open the menu,
 * the other the order of its pages and the switch between them.
 */
#include "services/local/debug_menu.h"

#include "engine/data/fields.h"
#include "engine/platform/dev_mode.h"
#include "engine/platform/input.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "services/local/local_provider.h"
#include "support/scene_test.h"

namespace Services {
namespace {

using namespace Engine;

/// A page with one button, which counts its presses.
struct CountingPage final : DebugPage {
    // Lets a menu's data set both fields by key; a page that gives no order keeps 0.
    void Describe(Fields& f) override {
        f("title", title);
        f("order", order);
    }
    std::string GetTitle() const override { return title; }
    int GetOrderIndex() const override { return order; }
    void SetupScreen(DebugScreen& screen) override {
        screen.AddLabel(title);
        screen.AddButton("Count", [this] { ++presses; });
    }

    std::string title;
    int order = 0;
    int presses = 0;
};

class DebugMenuTest : public SceneTest {
protected:
    DebugMenuTest() {
        Register<CountingPage>();
        Install(std::make_unique<LocalProvider>(std::filesystem::path()));
        Sdk().Initialize();
        LoadScene("Stage: {}");
    }

    // Null while no menu is open, so the tests use it both as a yes or no and to reach the menu.
    static Ref<DebugMenu> Shown() {
        const Ref<SceneObject> menu = PerGame<Scene>().Root().Find("DebugMenu");
        return menu ? menu->Get<DebugMenu>() : nullptr;
    }

    void PressF12() {
        Input::PostKey("F12");
        // The key is only posted, so frames must run before the menu can react to it.
        Frames(2);
    }
};

TEST_F(DebugMenuTest, F12OpensAndClosesTheMenuOnlyWhenItIsAllowed) {
    PressF12();
    EXPECT_FALSE(Shown());
    Sdk().isDebugMenuAllowed = true;
    PressF12();
    ASSERT_TRUE(Shown());
    PressF12();
    EXPECT_FALSE(Shown());

    // Either permission is enough alone: here the provider forbids the menu and developer mode
    // still opens it.
    Sdk().isDebugMenuAllowed = false;
    PerGame<DevMode>().isOn = true;
    PressF12();
    EXPECT_TRUE(Shown());
}

TEST_F(DebugMenuTest, PagesComeInTheirOrderAndOneIsShownAtATime) {
    // Late is listed first but has order 1, so it moves to the end. First and Second tie at 0 and
    // keep the order of the list.
    AddFile("test/menu", R"(
extends: services/debug_menu
DebugMenu:
  pages: [CountingPage: {title: Late, order: 1}, CountingPage: {title: First}, CountingPage: {title: Second}]
)");
    LoadScene("Menu: test/menu");
    DebugMenu& menu = At<DebugMenu>("Menu");
    std::vector<std::string> titles;
    for (const auto& page : menu.Pages()) titles.push_back(page->GetTitle());
    EXPECT_THAT(titles, testing::ElementsAre("First", "Second", "Late"));

    const auto shownLabels = [&] {
        std::vector<std::string> texts;
        for (const Ref<Label>& label : At("Menu/Sheet/Pages").GetAllInChildren<Label>()) texts.push_back(label->Text());
        return texts;
    };
    EXPECT_THAT(shownLabels(), testing::ElementsAre("First", "Count"));
    At<Button>("Menu/Sheet/Tabs/Late").Click();
    EXPECT_THAT(shownLabels(), testing::ElementsAre("Late", "Count"));
    // Late is the page on show, so this presses its Count button; sorted last, it is Pages()[2].
    At("Menu/Sheet/Pages").GetInChildren<Button>()->Click();
    EXPECT_EQ(static_cast<CountingPage&>(*menu.Pages()[2]).presses, 1);
}

}  // namespace
}  // namespace Services
