/*
 * Checks two small widgets through what they do when their object is switched on and off: a panel
 * that moves to its next hint at each opening, and a button held back by a countdown. The timer's
 * list of registered labels shows whether the button is attached to it.
 */
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "framework/realtime/real_timer.h"
#include "game/shop/views/timer_button.h"
#include "support/scene_test.h"

namespace Korvane {
namespace {

using namespace std::chrono_literals;

class HomeWidgetsTest : public SceneTest {};

TEST_F(HomeWidgetsTest, AHintPanelShowsTheNextHintAtEachOpening) {
    LoadScene(
        "Tips: {active: false, HintView: {hints: [./A, ./B, ./C]}, children: {A: {}, B: {active: false}, C: {}}}");
    // Collects the name of each active hint, so a second one left on would show up as an extra
    // letter. A and C both start active, and the fourth opening wraps round to A.
    std::string shown;
    for (int opening = 0; opening < 4; ++opening) {
        At("Tips").SetActive(false);
        At("Tips").SetActive(true);
        for (const char* hint : {"A", "B", "C"}) {
            if (At(std::string("Tips/") + hint).IsActiveSelf()) shown += hint;
        }
    }
    EXPECT_EQ(shown, "ABCA");
}

TEST_F(HomeWidgetsTest, ATimerButtonWaitsForItsCountdownAndIsInertWithoutOne) {
    LoadScene("Gift: {Button: {}, TimerButton: {textTimer: ./Timer, button: .}, children: {Timer: {Label: {}}}}");
    // Enabling the button before it has a timer must leave it usable.
    At("Gift").SetActive(false);
    At("Gift").SetActive(true);
    EXPECT_TRUE(At<Button>("Gift").IsInteractable());

    RealTimer timer;
    timer.Start(1h);
    At<TimerButton>("Gift").Initialize(timer);
    EXPECT_FALSE(At<Button>("Gift").IsInteractable());
    EXPECT_TRUE(At("Gift/Timer").IsActiveSelf());
    // The label is registered with the timer only while the button is enabled.
    At("Gift").SetActive(false);
    EXPECT_FALSE(timer.RegisteredTexts.Contains(At("Gift/Timer").Get<Label>()));
    At("Gift").SetActive(true);
    EXPECT_TRUE(timer.RegisteredTexts.Contains(At("Gift/Timer").Get<Label>()));

    timer.Complete();
    EXPECT_TRUE(At<Button>("Gift").IsInteractable());
    EXPECT_FALSE(At("Gift/Timer").IsActiveSelf());
}

}  // namespace
}  // namespace Korvane
