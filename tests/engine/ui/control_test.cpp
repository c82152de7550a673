/*
 * Drives buttons, sliders, dropdowns and text fields through posted pointer and key input on a
 * 1080 by 1920 screen, with y pointing up. Input is queued and takes effect when frames run, so a
 * check follows a frame or a helper that taps, drags or slides. Buttons under watch write their
 * names into a shared list, which shows both who got a touch and in what order. Several tests
 * empty that list between steps, so that each expectation covers just the touches before it.
 */
#include "engine/tweens/tweens.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/group.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "support/pointer_test.h"

namespace Engine {
namespace {

using testing::ElementsAre;

class ControlTest : public PointerTest {
protected:
    /// Notes the button's name in `clicks` at each click.
    Button& Watch(std::string_view path) {
        Button& button = At<Button>(path);
        // The listener keeps a reference to the button, so the button has to live as long as it
        // can be clicked.
        button.onClick.Add(&button, [this, &button] { clicks.push_back(button.Owner().Name()); });
        return button;
    }

    std::vector<std::string> clicks;
};

TEST_F(ControlTest, AButtonClicksOnlyWhenPressedAndReleasedOnIt) {
    LoadScene(R"(
Canvas:
  Canvas: {}
  children:
    Hint: {active: false}
    Play:
      size: [400, 200]
      Button: {onFeedback: [../Hint SceneObject.SetActive true]}
      children:
        Icon: {size: 100, Image: {}}
)");
    Button& play = Watch("Canvas/Play");
    const Vec2 centre{540, 960};
    // Taking the list out with exchange resets it, so each count covers only the steps since the
    // last check.
    const auto expectClicks = [&](size_t count) { EXPECT_EQ(std::exchange(clicks, {}).size(), count); };

    // The centre lies on the Icon, so the press has to find its way from the child's image to the
    // button above it.
    Tap(centre);
    expectClicks(1);
    EXPECT_TRUE(At("Canvas/Hint").IsActive());

    // Leaving before the release, pressing outside and releasing inside, and a cancelled pointer
    // must each give no click.
    Drag(centre, {0, 300});
    Drag(centre + Vec2{0, 300}, {0, -300});
    Down(centre);
    Input::PostPointerCancel();
    Frames();
    expectClicks(0);

    Down(centre);
    Slide({0, 300});
    // The finger ends at (690, 960), off the Icon but within the button's 340 to 740, so leaving
    // and coming back still clicks.
    Slide({150, -300});
    Up();
    expectClicks(1);

    Down(centre);
    // Being switched off between press and release cancels the click.
    play.SetInteractable(false);
    Up();
    expectClicks(0);
}

TEST_F(ControlTest, ATapShorterThanAFrameIsSeenByPollingAndStillClicks) {
    LoadScene("Canvas: {Canvas: {}, Button: {}}");
    Watch("Canvas");
    // Press and release are both queued before a frame runs. The first frame must still report the
    // pointer as down, and the release takes effect in the next one.
    Input::PostPointerDown({10, 10});
    Input::PostPointerUp();
    Frames();
    EXPECT_TRUE(Input::IsPointerDown());
    EXPECT_TRUE(Input::IsPointerOverInterface());
    Frames();
    EXPECT_FALSE(Input::IsPointerDown());
    EXPECT_THAT(clicks, ElementsAre("Canvas"));
}

TEST_F(ControlTest, ADipLeavesTheScaleToTweensAndTheEdgeUnderTheFinger) {
    LoadScene("Canvas: {Canvas: {}, children: {Play: {size: 400, Button: {pressedScale: 0.5}}}}");
    const Button& play = Watch("Canvas/Play");
    Tweens::Scale(play.Owner(), 1.5f, 0.1f);
    // The finger is 5 pixels inside the right edge at 740. The dipped button reaches only to 690,
    // yet the release must still click.
    Down({735, 960});
    RunFor(0.3f);

    Appearance appearance{.object = &play.Owner()};
    play.Filter(appearance);
    // The tween makes the button 400 * 1.5 = 600 wide and the dip halves what is drawn to 300,
    // from 390 to 690. The dip is applied in Filter and never written to the object's scale, so
    // the two don't fight.
    EXPECT_EQ(appearance.distortion.Bounds(appearance.Bounds()), (Rect{{390, 810}, {690, 1110}}));
    Up();
    EXPECT_EQ(play.Owner().LocalScale(), (Vec2{1.5, 1.5}));
    EXPECT_THAT(clicks, ElementsAre("Play"));
}

TEST_F(ControlTest, TheTopmostThingThatCatchesTouchesGetsThem) {
    LoadScene(R"(
Popups:
  Canvas: {order: 5}
  children:
    Cover: {anchor: fill, Group: {}, Image: {}, Button: {}}
Hud:
  Canvas: {}
  children:
    Under: {size: 200, Button: {}}
    Over: {size: 100, Button: {}, TouchArea: {margin: 20}}
Fighter:
  position: [2, 0]
  children:
    Tag: {size: 120, Canvas: {space: World, order: 99}, Button: {}}
)");
    for (const char* path : {"Popups/Cover", "Hud/Under", "Hud/Over", "Fighter/Tag"}) Watch(path);
    const auto tapAll = [&] {
        // Over reaches to 590, and its margin of 20 takes it to 610, so 605 hits it and 630 hits
        // Under. Tag ends between 835 and 845, so four taps give three names once nothing covers
        // them.
        for (float x : {605, 630, 835, 845}) Tap({x, 960});
        return std::exchange(clicks, {});
    };
    const auto uncovered = ElementsAre("Over", "Under", "Tag");
    Group& group = At<Group>("Popups/Cover");

    // The cover gets even the tap on Tag: an order of 99 in the world doesn't lift it above a
    // screen canvas.
    EXPECT_THAT(tapAll(), testing::AllOf(testing::SizeIs(4), testing::Each("Cover")));
    // A group that isn't interactable still swallows touches, so what lies below stays
    // interactable but can't be reached.
    group.interactable = false;
    EXPECT_THAT(tapAll(), ElementsAre());
    for (const Interface::VisibleControl& each : Interface::VisibleControls()) {
        const bool isCover = &each.control->Owner() == &group.Owner();
        EXPECT_EQ(each.isReachable, isCover);
        EXPECT_EQ(each.isInteractable, !isCover);
    }

    // Three separate ways to let touches through follow: the group's flag, full transparency, and
    // an image that catches nothing. Each is undone before the next, so that one alone explains
    // the result.
    group.catchesTouches = false;
    EXPECT_THAT(tapAll(), uncovered);
    group.catchesTouches = true;
    group.alpha = 0;
    EXPECT_THAT(tapAll(), uncovered);
    group.alpha = 1;
    At<Image>("Popups/Cover").catchesTouches = false;
    EXPECT_THAT(tapAll(), uncovered);
}

TEST_F(ControlTest, ASliderFollowsTheFingerAndAGaugeLeavesThePressToItsSwitch) {
    LoadScene(R"(
Canvas:
  Canvas: {}
  children:
    Volume:
      size: [440, 100]
      Slider: {fill: ./Fill, handle: ./Track/Knob}
      children:
        Fill: {anchor: fill, Image: {}}
        Track: {anchor: fill, margins: [20, 0], children: {Knob: {size: 40}}}
    Switch:
      position: [0, 300]
      size: [200, 100]
      Toggle: {whenOn: ./Tick}
      children:
        Knob: {anchor: fill, Image: {}, Slider: {interactable: false}}
        Tick: {}
)");
    const Slider& volume = At<Slider>("Canvas/Volume");
    Down({440, 960});
    // The value is measured along the handle's track, which runs from 340 to 740: (440 - 340) /
    // 400 = 0.25. Sliding past the end, even far below the bar, holds it at 1.
    EXPECT_FLOAT_EQ(volume.Value(), 0.25f);
    Slide({600, -400});
    Up();
    EXPECT_EQ(volume.Value(), 1);
    EXPECT_EQ(At<Image>("Canvas/Volume/Fill").FillAmount(), 1);
    EXPECT_EQ(CentreOf("Canvas/Volume/Track/Knob"), (Vec2{740, 960}));

    EXPECT_FALSE(At("Canvas/Switch/Tick").IsActive());
    // The knob's slider isn't interactable and must not swallow the press, which goes on to the
    // toggle around it.
    Drag(CentreOf("Canvas/Switch"), {40, 0});
    EXPECT_TRUE(At("Canvas/Switch/Tick").IsActive());
    EXPECT_EQ(At<Slider>("Canvas/Switch/Knob").Value(), 0);
}

TEST_F(ControlTest, ADropdownOpensOnTheCanvasAndClosesOnAChoiceOrATapBeside) {
    AddFile("test/list", "{ColumnLayout: {stretch: true}, SizeToContent: {height: true}}");
    AddFile("test/option", "{size: 120, Button: {}, Label: {}}");
    LoadScene(R"(
Canvas:
  Canvas: {}
  children:
    Language:
      anchor: bottom
      size: [400, 120]
      Label: {}
      Dropdown: {options: [en, fr, de], caption: ., list: test/list, option: test/option}
)");
    Dropdown& dropdown = At<Dropdown>("Canvas/Language");
    std::vector<int> choices;
    dropdown.onValueChanged.Add(&dropdown, [&](int index) { choices.push_back(index); });

    Tap({540, 60});
    // A tap beside the open list closes it without a choice, so the field has to be tapped again.
    Tap({100, 1500});
    Tap({540, 60});
    // This meets the middle one of three 120-pixel options, fr, with index 1.
    Tap({540, 180});
    EXPECT_THAT(choices, ElementsAre(1));
    EXPECT_EQ(At<Label>("Canvas/Language").Text(), "fr");
    // The list opens as a child of the canvas, so a count of one shows that it is gone.
    EXPECT_EQ(At("Canvas").ChildCount(), 1);

    Tap({540, 60});
    // The canvas goes away while the list is open, and the next frame must cope with that.
    At("Canvas").Destroy();
    Frames();
}

TEST_F(ControlTest, AnInputFieldTakesWholeCharactersWhileItHasTheKeyboard) {
    LoadScene(R"(
Canvas:
  Canvas: {}
  children:
    Code:
      size: [600, 120]
      Label: {align: Left}
      InputField: {label: ., placeholder: ./Hint, masked: true, maxLength: 4}
      children:
        Hint: {Label: {text: Code}}
)");
    const InputField& field = At<InputField>("Canvas/Code");
    // Nothing has the keyboard yet, so this letter must be lost.
    Input::PostText("x");
    Frames();
    Tap({540, 960});
    // The limit of 4 counts characters and keeps "a<bé". Backspace then removes the whole two-byte
    // é, and the < is plain text, not the start of a tag.
    Input::PostText("a<bécd");
    Input::PostKey("Backspace");
    Frames();
    EXPECT_EQ(field.Text(), "a<b");
    EXPECT_EQ(At<Label>("Canvas/Code").PlainText(), "•••");
    EXPECT_FALSE(At("Canvas/Code/Hint").IsActive());
    EXPECT_TRUE(Input::IsTyping());

    Tap({10, 10});
    Input::PostKey("Backspace");
    Frames();
    EXPECT_EQ(field.Text(), "a<b");
    EXPECT_FALSE(Input::IsTyping());
}

}  // namespace
}  // namespace Engine
