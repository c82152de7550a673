/*
 * Opens popups, linked views and slots in small scenes written as text, and reads the result from
 * which children are active. Popups that are not independent share one queue: the first opens at
 * once, the rest wait until the current one closes or is destroyed.
 */
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "framework/views/popup.h"
#include "framework/views/popup_manager.h"
#include "framework/views/slot_view.h"
#include "framework/views/view_linker.h"
#include "support/scene_test.h"

namespace Korvane {
namespace {

// Keeps the data it was initialised with, so a test can see whether its turn has come: 0 means not
// yet.
class NumberPopup final : public PopupOf<int> {
public:
    int number = 0;

private:
    void Initialize(const int& data) override { number = data; }
};

class ViewsTest : public SceneTest {
protected:
    void LoadQueuedPopups() {
        Register<NumberPopup>();
        LoadScene(R"(
A: {active: false, NumberPopup: {isIndependant: false, priority: 5}}
B: {active: false, NumberPopup: {isIndependant: false, priority: 5}}
C: {active: false, NumberPopup: {isIndependant: false, priority: 5}}
L: {active: false, NumberPopup: {isIndependant: false, priority: 3}}
M: {active: false, NumberPopup: {isIndependant: false, priority: 4}})");
    }

    // Joins the names of the active children, so "AB" would mean that two are showing together.
    static std::string ShownIn(const SceneObject& parent) {
        std::string names;
        for (const SceneObject* child : parent.ActiveChildren()) names += child->Name();
        return names;
    }

    std::string Shown() { return ShownIn(At(".")); }
};

TEST_F(ViewsTest, QueuedPopupsShowOneAtATimeByPriorityAndNewestFirst) {
    LoadQueuedPopups();
    const std::pair<std::string, std::string> cases[] = {
        {"AB", "AB"}, {"ALM", "AML"}, {"ABC", "ACB"}, {"LMA", "LAM"}, {"AA", "AA"}};
    // Waiting popups go by priority, then newest first: after A, C comes before B. The one on
    // screen is not pushed aside, so L stays in front of A in "LMA" despite its lower priority.
    for (const auto& [opened, expected] : cases) {
        for (const char name : opened) At<Popup>({&name, 1}).Open();
        std::string order;
        // One round more than popups were opened, which proves that nothing is left over. Close is
        // called on A whichever popup is showing, and the queue still moves on.
        for (size_t i = 0; i <= opened.size(); ++i) {
            order += Shown();
            At<Popup>("A").Close();
        }
        EXPECT_EQ(order, expected);
    }
}

TEST_F(ViewsTest, AQueuedPopupIsInitialisedAtItsTurnAndMayBeOpenedByACloseCallback) {
    LoadQueuedPopups();
    // The callback opens B while A is closing. B must enter the queue before the next popup is
    // picked, or L would be shown first.
    At<NumberPopup>("A").Open(1, [&] { At<NumberPopup>("B").Open(2); });
    At<NumberPopup>("L").Open(3);
    EXPECT_EQ(At<NumberPopup>("A").number, 1);

    At<Popup>("A").Close();
    EXPECT_EQ(Shown(), "B");
    EXPECT_EQ(At<NumberPopup>("L").number, 0);
    At<Popup>("B").Close();
    EXPECT_EQ(At<NumberPopup>("L").number, 3);
}

TEST_F(ViewsTest, DestroyedPopupsLeaveTheQueue) {
    LoadQueuedPopups();
    for (const char* name : {"A", "B", "M", "L"}) At<NumberPopup>(name).Open(1);
    At("B").Destroy();
    Frames();
    EXPECT_EQ(Shown(), "A");

    // The current popup and the next in line go in the same frame, so the queue has to pass over M
    // and reach L.
    At("A").Destroy();
    At("M").Destroy();
    Frames();
    EXPECT_EQ(Shown(), "L");
    EXPECT_TRUE(PopupManager::IsCurrentPopup(&At<Popup>("L")));
}

TEST_F(ViewsTest, TheKitsPopupSpringsOpenAtTimeScaleZeroAndItsCrossClosesIt) {
    LoadScene("Dialog: {extends: templates/ui/popup, Popup: {close: $Close}}");
    // At scale zero the opening animation can only advance on unscaled time.
    Time::SetScale(0);
    int closings = 0;
    At<Popup>("Dialog").Open({}, [&] { ++closings; });
    Frames();
    EXPECT_LT(At("Dialog/Frame").LocalScale().x, 0.9f);
    RunFor(0.5f);
    EXPECT_EQ(At("Dialog/Frame").LocalScale().x, 1);

    At<Button>("Dialog/Frame/Close").Click();
    EXPECT_EQ(Shown(), "");
    At<Popup>("Dialog").Close();
    // The cross and the explicit Close each run the callback, even though the popup was already
    // hidden the second time.
    EXPECT_EQ(closings, 2);
}

TEST_F(ViewsTest, ALinkerWalksItsViewsAndStartsOverWhenShownAgain) {
    LoadScene(R"(
Chain:
  ViewLinker: {views: [./A, ./B, ./C]}
  children:
    A: {Button: {}, LinkedView: {next: .}}
    B: {Button: {}, LinkedView: {next: .}}
    C: {Button: {}, LinkedView: {next: .}})");
    bool wasShownAtTheEnd = false;
    // The callback records whether the chain is still active, which pins the order: report the end
    // first, hide afterwards.
    At<ViewLinker>("Chain").Init([&] { wasShownAtTheEnd = At("Chain").IsActive(); });
    for (const std::string name : {"A", "B", "C"}) {
        EXPECT_EQ(ShownIn(At("Chain")), name);
        At<Button>("Chain/" + name).Click();
    }
    EXPECT_TRUE(wasShownAtTheEnd);
    EXPECT_EQ(Shown(), "");

    At<View>("Chain").SetActive(true);
    EXPECT_EQ(ShownIn(At("Chain")), "A");
}

TEST_F(ViewsTest, ASlotTakesItsContentUprightAtItsOwnScale) {
    LoadScene(
        "Slot: {position: [5, 5], scale: 3, SlotView: {}}\nCard: {position: [1, 2], rotation: 9, scale: 2, View: {}}");
    At<SlotView>("Slot").Set(At<View>("Card"));
    // A point at (1, 0) maps to (2, 0): the card keeps its scale of 2, while its offset and
    // rotation are reset and the slot's scale of 3 is not compensated.
    EXPECT_EQ(At("Slot/Card").LocalToParent().Point({1, 0}), (Vec2{2, 0}));
    At("Slot/Card").Destroy();
    Frames();
    EXPECT_TRUE(At<SlotView>("Slot").IsEmpty());
}

TEST_F(ViewsTest, NoTextOfTheKitIsClipped) {
    PerGame<Scene>().Load("kit");
    At<Popup>("Canvas/Popup").Open();
    Frames();
    const std::vector<Ref<Label>> labels = At("Canvas").GetAllInChildren<Label>();
    // Without this check an empty list would let the loop pass without testing a label.
    ASSERT_FALSE(labels.empty());
    for (const Ref<Label>& label : labels) EXPECT_FALSE(label->IsClipped()) << label->Owner().Path();
}

}  // namespace
}  // namespace Korvane
