#include "app/sight/sight.h"
#include "engine/core/per_game.h"
#include "engine/physics/body.h"
#include "engine/prefs/prefs.h"
#include "engine/scene/scene.h"
#include "framework/tools/singleton.h"
#include "game/claw/item_manager.h"
#include "game/claw/mox_item.h"
#include "game/pachinko/pachinko.h"
#include "game/run/game_manager.h"
#include "game/run/level_manager.h"
#include "play/first_turn_test.h"
#include "playtest/driver.h"
#include "playtest/habits/habits.h"

namespace Korvane {
namespace {

using Playtest::Sight::GameState;
using Playtest::Sight::IsSteering;
using Playtest::Sight::State;

/// How fast the bodies watched went sideways, and in how many sightings one was out of the box it belongs in: through
/// a side below the box's top, or through its floor.
struct Watch {
    Vec2 corner;
    Vec2 size;
    float fastest = 0;
    int lost = 0;

    void See(const Body& body) {
        const Vec2 at = body.Position() - corner;
        const bool beside = at.x < 0 || at.x > size.x;
        if (beside && at.y >= size.y) return;  // carried over a wall, or waiting beside the box as queued balls do
        fastest = std::max(fastest, std::abs(body.Velocity().x));
        if (beside || at.y < -0.5f) ++lost;
    }
};

/// Flicks the claw from side to side, 300 to 600 pixels a frame as a thumb can, and lets go during the last flick.
template <class See>
void Flick(Playtest::Driver& game, float y, See see) {
    game.Down({540, y});
    see();
    for (int flick = 0; flick < 6; ++flick) {
        for (float x : {840.0f, 240.0f, 840.0f, 540.0f}) {
            game.Move({x, y});
            see();
        }
    }
    game.Move({1000, y});
    see();
    game.Up();
    for (int frame = 0; frame < 90; ++frame) {
        game.Frame();
        see();
    }
}

class FlickTest : public PlayTest {};

TEST_F(FlickTest, ADailyBallLeavesTheFlickedClawSlowlyAndLandsInASlot) {
    EditSaves([] {
        Prefs::SetBool(GameManager::IS_FIRST_LAUNCH, false);
        Prefs::SetInt(LevelManager::LEVEL_UNLOCKED, 3);
        Prefs::SetInt(LevelManager::CURRENT_LEVEL, 3);
    });
    Boot();
    game->Wait(1);
    for (int popup = 0; popup < 5 && Playtest::Habits::AnswerPopup(*game); ++popup) game->Wait(0.5);
    Tap("Battle/DailyGame");
    ASSERT_TRUE(WaitUntil([] { return GameState() == State::Minigame; }, 5));
    const auto board = [] { return PerGame<Scene>().Root().GetInChildren<Pachinko>(); };
    // The glass, and the walls up to their lowest point.
    Watch watch{.corner = board()->Owner().Position() + Vec2{-4.15f, -0.85f}, .size = {8.3f, 4.78f}};
    for (int claw = 0; claw < 3; ++claw) {
        ASSERT_TRUE(WaitUntil(IsSteering, 20));
        Flick(*game, 480, [&] {
            if (const Ref<Pachinko> pachinko = board())
                for (const Ref<SceneObject>& ball : pachinko->Balls()) watch.See(*ball->Get<Body>());
        });
    }
    // A claw at its top speed carries its ball at 8 m/s, and lets it swing a little faster.
    EXPECT_LT(watch.fastest, 11) << "a ball thrown that fast from the edge clears the wall";
    EXPECT_EQ(watch.lost, 0) << "frames in which a ball was off the board";
    ASSERT_TRUE(WaitUntil([] { return IsShown("Screens/Daily"); }, 15));
}

class FlickFightTest : public FirstTurnTest {};

TEST_F(FlickFightTest, AFlickedClawThrowsNoItemOutOfTheTank) {
    Watch watch{.corner = {-4.15f, -0.85f}, .size = {8.3f, 8}};
    Flick(*game, 480, [&] {
        for (const Ref<MoxItem>& item : Singleton::Get<ItemManager>()->ItemsInTank()) watch.See(item->Rigidbody());
    });
    EXPECT_LT(watch.fastest, 11);
    EXPECT_EQ(watch.lost, 0) << "frames in which an item was out of the tank";
}

}  // namespace
}  // namespace Korvane
