/*
 * Checks the interpreter's text commands and their answers on small scenes that the tests write
 * themselves. `StartIn` copies the game's data, adds the scene to the copy and starts the game
 * there; lines then go in through `Command`, or through `Answer` where the exact JSON text
 * matters. Three tests share one scene, in which pressing Open switches on Cover, an image that
 * fills the canvas and takes the taps after it.
 */
#include "app/sight/paths.h"
#include "engine/core/utc_text.h"
#include "engine/platform/folders.h"
#include "engine/prefs/prefs.h"
#include "engine/scene/scene_object.h"
#include "play/play_test.h"

namespace Playtest {
namespace {

using namespace Engine;

/// Plays a scene of the test's own, beside the game's data.
class PlaytestTest : public PlayTest {
protected:
    void StartIn(std::string_view canvasChildren) {
        std::filesystem::copy(Folders().data, _data.Path(), std::filesystem::copy_options::recursive);
        // Written into the copy, so the game's own data stays as it is. The scene and the options
        // must be in place before `Start`, which builds the game from them.
        _data.Write("scenes/probe.yaml",
                    fmt::format("children: {{Canvas: {{Canvas: , children: {}}}}}", canvasChildren));
        options.dataFolder = _data.Path();
        options.scene = "probe";
        Start();
        game->Frame();
    }

    std::string Answer(std::string_view line) { return Command(line).Text(); }

private:
    TempFolder _data;
};

constexpr std::string_view Screen = R"({
    Open: {anchor: top_left, position: [100, -200], size: [300, 120], Image: ,
           Button: {onClick: ../Cover SceneObject.SetActive true},
           children: {Text: {anchor: fill, Label: {text: "<color=#ff0000>Go</color>"}}}},
    Cover: {active: false, anchor: fill, Image: }})";

TEST_F(PlaytestTest, ReportsFromTheTopLeftAndTapsWhatIsOnTop) {
    StartIn(Screen);
    // The scene's y runs upward and the answer's downward, so a position of -200 comes back as
    // 200. The label's colour tags are gone from its text.
    EXPECT_EQ(
        Answer("ui"),
        R"({"ok":true,"labels":[{"path":"Canvas/Open/Text","text":"Go","rect":[100,200,300,120],"clipped":false,"size":40}],)"
        R"("buttons":[{"path":"Canvas/Open","text":"Go","rect":[100,200,300,120],"interactable":true,)"
        R"("reachable":true}]})");
    // The button spans 100 to 400 across and 200 to 320 down, so 1660 misses it and 260 hits its
    // middle.
    EXPECT_EQ(Answer("tap 250 1660"), R"({"ok":true,"hit":null})");
    EXPECT_EQ(Answer("tap 250 260"), R"({"ok":true,"hit":"Canvas/Open"})");
    // The tap before this one switched Cover on, so it now takes the tap meant for Open and leaves
    // that button out of reach.
    EXPECT_EQ(Answer("tap Open"), R"({"ok":true,"hit":"Canvas/Cover"})");
    EXPECT_EQ(Command("ui")["buttons"].Elements().at(0)["reachable"], false);
}

TEST_F(PlaytestTest, NamesakesAreNumberedAndAnAmbiguousEndingIsRefused) {
    StartIn("{A: {children: {Buy: {size: 100, Image: }}}, B: {position: 200, children: {Buy: {size: 100, Image: }}}}");
    // Both branches are now called A. Numbering starts at 0, so A[1] is the former B.
    Find("B").SetName("A");
    EXPECT_EQ(Command("tap Buy")["ok"], false);
    EXPECT_EQ(Command("tap A[1]/Buy")["hit"], "Canvas/A[1]/Buy");
}

TEST_F(PlaytestTest, BadLinesAreRefusedAndRunNoFrame) {
    Start();
    for (const char* line : {"", "dance", "wait", "wait -1", "wait nan", "wait 1e99", "down 1", "move 1 inf", "tap",
                             "tap Nowhere", "up 3", "key NoSuchKey", "clock noon", "shot /", "\xff\xfe"}) {
        const Json answer = Command(line);
        EXPECT_EQ(answer["ok"], false) << line;
        EXPECT_TRUE(answer["error"].AsString()) << line;
    }
    // `Start` runs no frame, so any time here would have come from a refused line.
    EXPECT_EQ(game->Elapsed(), 0);
}

TEST_F(PlaytestTest, WhilePausedOnlyTheWallClockMoves) {
    StartIn(Screen);
    for (const char* line : {"clock 2031-05-05T00:00:00Z", "wait 30", "pause"}) Command(line);
    const int64_t frame = Time::Frame();
    for (const char* line : {"wait 30", "tap Open", "resume"}) Command(line);
    EXPECT_EQ(Time::Frame(), frame);
    // The 30 seconds waited before the pause and the 30 during it make up the minute.
    EXPECT_EQ(ToWholeSecondsText(Time::UtcNow()), "2031-05-05T00:01:00Z");
    game->Wait(1);
    // The tap on Open fell within the pause, so it must not have pressed the button, even once
    // frames run again.
    EXPECT_FALSE(IsShown("Cover"));
}

TEST_F(PlaytestTest, ShowsPreferencesAsTheyWereSet) {
    StartIn("{}");
    Prefs::SetFloat("A", 0.1f);
    Prefs::SetInt("B", 2);
    Prefs::SetString("C", "2");
    EXPECT_EQ(Answer("prefs"), R"({"ok":true,"prefs":{"A":0.1,"B":2,"C":"2"}})");
}

TEST_F(PlaytestTest, TheMonkeyFindsADeadEndAcrossCalls) {
    StartIn(Screen);
    EXPECT_EQ(Command("monkey 40")["stopped"], "time");
    EXPECT_TRUE(IsShown("Cover"));
    // The first call ends on time although Cover is already up; going on from there, with Open out
    // of reach, the second reports the stall.
    EXPECT_EQ(Command("monkey 40")["stopped"], "stalled");
}

TEST_F(PlaytestTest, AButtonThatDoesNothingStallsTheBotButNotTheMonkey) {
    // Dud's button has no action, while Debug's would hide Debug. That Debug is still shown at the
    // end means neither the monkey nor the bot pressed it.
    StartIn(R"({Dud: {size: 200, Image: , Button: },
                Debug: {anchor: bottom, size: 600, Image: , Button: {onClick: . SceneObject.SetActive false}}})");
    EXPECT_EQ(Command("monkey 100")["stopped"], "time");
    EXPECT_EQ(Command("bot 200")["stopped"], "stalled");
    EXPECT_TRUE(IsShown("Debug"));
}

}  // namespace
}  // namespace Playtest
