#include "app/sight/paths.h"
#include "app/sight/sight.h"
#include "engine/core/per_game.h"
#include "engine/localization/localization.h"
#include "engine/prefs/prefs.h"
#include "engine/scene/scene.h"
#include "engine/ui/inspection.h"
#include "engine/ui/label.h"
#include "framework/tools/singleton.h"
#include "game/claw/claw_manager.h"
#include "game/run/game_manager.h"
#include "game/run/player_input.h"
#include "game/run/wave_manager.h"
#include "game/tutorials/tutorial.h"
#include "game/tutorials/tutorial_manager.h"
#include "play/play_test.h"
#include "playtest/habits/habits.h"

namespace Korvane {
namespace {

using Tutorials::Tutorial;
namespace Sight = Playtest::Sight;

/// Over the upper tank, clear of the claw and the items.
constexpr Vec2 Grip{540, 480};

class TutorialsTest : public PlayTest {
protected:
    static Ref<Tutorial> Find(std::string_view key) {
        for (const Ref<Tutorial>& tutorial : PerGame<Scene>().Root().GetAllInChildren<Tutorial>()) {
            if (tutorial->SaveKey() == "TUTORIAL_" + std::string(key)) return tutorial;
        }
        return nullptr;
    }
    static Ref<Tutorial> FirstRun() { return Find("first_run"); }
    static bool IsDone(std::string_view key) { return Prefs::GetInt("TUTORIAL_" + std::string(key)) == 1; }

    /// Plays as the bot does, a move at a time, and otherwise lets the game run a frame.
    void Play() {
        using namespace Playtest::Habits;
        if (!FollowTutorial(*game) && !SteerClaw(*game) && !PickOffer(*game) && !AnswerPopup(*game) &&
            !PlayFromHome(*game)) {
            game->Frame();
        }
    }

    /// Until the tutorial is at `step` or beyond, or done: a last step may end in the frame of the move before it.
    [[nodiscard]] bool PlayToStep(int step, std::string_view key = "first_run") {
        const auto current = [key] { return Find(key) ? Find(key)->CurrentStep() : -1; };
        for (const double end = game->Elapsed() + 120; current() < step && !IsDone(key); Play()) {
            if (game->Elapsed() > end || !Find(key)) {
                ADD_FAILURE() << "stuck at step " << current() << " in state " << static_cast<int>(Sight::GameState())
                              << " room " << Command("state")["room"].Text() << " done " << IsDone(key);
                return false;
            }
            // A step that follows by itself is not to be skipped by a move.
            if (current() == step - 1 && WaitUntil([&] { return current() >= step; }, 1)) break;
        }
        return true;
    }

    /// A claw waits, and a touch on the machine gets to it.
    static bool IsSteerable() {
        const Ref<SceneObject> pressed = Interface::PressTarget(Interface::HitAt(Playtest::Flip(Grip)));
        return Sight::IsSteering() && pressed && pressed->Get<PlayerInput>();
    }

    /// Nothing of a tutorial is left over, and the claw answers the player.
    void ExpectAPlayableRun() {
        const TutorialManager& overlay = *Singleton::Get<TutorialManager>();
        EXPECT_FALSE(IsShown("Tutorials/Overlay/Shown/Blocker"));
        EXPECT_FALSE(overlay.TextBox().IsActive());
        EXPECT_TRUE(PlayerInput::Controllable());
        EXPECT_FALSE(PlayerInput::CancelClick());

        using namespace Playtest::Habits;
        for (const double end = game->Elapsed() + 30; !IsSteerable(); game->Frame()) {
            ASSERT_LT(game->Elapsed(), end) << "no claw to steer";
            if (!AnswerPopup(*game)) PlayFromHome(*game);
        }
        const Vec2 before = *Sight::ClawPosition();
        const float way = before.x > 0 ? -1 : 1;
        game->Drag(Grip, Grip + Vec2(300 * way, 0), 0.5);
        EXPECT_GT((Sight::ClawPosition()->x - before.x) * way, 1) << "the claw follows the finger";
    }
};

TEST_F(TutorialsTest, TheBotFollowsTheFirstRunByPointerAlone) {
    Boot();
    EXPECT_EQ(
        Command("catalog")["tutorials"].Text(),
        R"(["bonus_board","chapter_and_equipment","daily_pachinko","first_run","hero_upgrade","item_pick","talents"])");
    for (int call = 0; call < 40 && !(IsDone("first_run") && IsDone("item_pick")); ++call) {
        const Json answer = Command("bot 10");
        ASSERT_NE(answer["stopped"], "stalled");
    }
    EXPECT_TRUE(IsDone("first_run"));
    EXPECT_TRUE(IsDone("item_pick"));
    EXPECT_EQ(Sight::GameState(), Sight::State::Gameplay) << "the run goes on";
}

// What a tutorial says comes from the tables of the languages, whose check at load finds a text that one lacks. A text
// written in the data would stay as it is.
TEST_F(TutorialsTest, EveryTutorialTextFollowsTheLanguage) {
    Boot();
    std::vector<std::pair<Ref<Label>, std::string>> english;
    for (const Ref<Label>& label :
         Playtest::Find("Overlays/Tutorials").GetAllInChildren<Label>(SceneObject::Search::All)) {
        if (!label->Text().empty()) english.emplace_back(label, label->Text());
    }
    ASSERT_GE(english.size(), 3u) << "the first grab's hints";
    ASSERT_TRUE(PerGame<Localization>().SetLanguage("fr"));
    for (const auto& [label, text] : english) EXPECT_NE(label->Text(), text) << Playtest::PathOf(label->Owner());
}

TEST_F(TutorialsTest, GivingUpAtAnyStepLeavesNothingBlockedAndTheTutorialStartsOver) {
    Boot();
    const int steps = FirstRun()->StepCount();
    for (int step = 0; step < steps; ++step) {
        SCOPED_TRACE(step);
        ASSERT_TRUE(PlayToStep(step));
        Tap("Gameplay/Pause");
        Tap("Pause/Sheet/Quit");
        Tap("QuitGame/Frame/Content/Decline");
        ASSERT_TRUE(WaitUntil([] { return Sight::GameState() == Sight::State::Home; }));
        EXPECT_FALSE(FirstRun()->IsRunning());
        ExpectAPlayableRun();
        EXPECT_FALSE(IsDone("first_run"));
    }
}

TEST_F(TutorialsTest, KillingTheGameAtAnyStepLeavesNothingBlocked) {
    Boot();
    const int steps = FirstRun()->StepCount();
    Quit();
    for (int step = 0; step < steps; ++step) {
        SCOPED_TRACE(step);
        EditSaves(&Prefs::Clear);
        Boot();
        ASSERT_TRUE(PlayToStep(step));
        // Every other time as if from the background, after which the next start is no first launch.
        if (step % 2 == 1) Command("pause");
        Kill();
        Boot();
        ExpectAPlayableRun();
        EXPECT_FALSE(IsDone("first_run"));
        Quit();
    }
}

TEST_F(TutorialsTest, KillingTheGameDuringTheFirstPickLeavesNothingBlocked) {
    Boot();
    const int steps = Find("item_pick")->StepCount();
    Quit();
    for (int step = 0; step < steps; ++step) {
        SCOPED_TRACE(step);
        EditSaves(&Prefs::Clear);
        Boot();
        ASSERT_TRUE(PlayToStep(step, "item_pick"));
        const bool wasDone = IsDone("item_pick");
        const int current = Find("item_pick")->CurrentStep();
        EXPECT_EQ(IsShown("Tutorials/Overlay/Shown/Blocker"), current >= 1 && current <= 4) << "the cards stand out";
        Command("pause");
        Kill();
        Boot();
        ExpectAPlayableRun();
        EXPECT_EQ(IsDone("item_pick"), wasDone);
        Quit();
    }
}

TEST_F(TutorialsTest, TheFirstBonusBoardIsExplainedUntilAFingerGoesDownToAim) {
    EditSaves([] { Prefs::SetBool(GameManager::IS_FIRST_LAUNCH, false); });
    Boot();
    Singleton::Get<GameManager>()->StartNewGameNoLoading(1);
    const SceneObject& text = Singleton::Get<TutorialManager>()->TextBox();
    WaveManager& waves = *Singleton::Get<WaveManager>();
    // The rooms before it: fights, the perk shop and the gold rush say nothing of a board.
    for (int room = 0; room < 5; ++room) {
        SCOPED_TRACE(room);
        ASSERT_TRUE(WaitUntil([&] { return waves.WaveIndex() == room && waves.WaveBehaviour(); }));
        EXPECT_FALSE(WaitUntil([&] { return text.IsActive(); }, 4));
        waves.CompleteWave();
    }
    ASSERT_TRUE(WaitUntil([&] { return waves.WaveIndex() == 5 && waves.WaveBehaviour(); }));
    ASSERT_EQ(waves.WaveData().Mode, GameMode::Pachinko);
    ASSERT_TRUE(WaitUntil([&] { return text.IsActive(); }, 5));
    ASSERT_TRUE(WaitUntil([] { return Sight::IsSteering(); }));
    EXPECT_FALSE(WaitUntil([&] { return !text.IsActive(); }, 5)) << "the hint waits for the player";
    game->Drag(Grip, Grip + Vec2(200, 0), 0.3);
    EXPECT_FALSE(text.IsActive());
    EXPECT_TRUE(WaitUntil([] { return IsDone("bonus_board"); }, 1));
}

}  // namespace
}  // namespace Korvane
