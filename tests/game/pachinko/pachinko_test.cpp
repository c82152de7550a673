#include "game/pachinko/pachinko.h"

#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/physics/collider.h"
#include "engine/scene/pool.h"
#include "framework/tools/singleton.h"
#include "game/claw/claw.h"
#include "game/claw/claw_manager.h"
#include "game/pachinko/pachinko_slot.h"
#include "support/pointer_test.h"

namespace Korvane {
namespace {

class PachinkoTest : public PointerTest {
protected:
    void Load(const std::string& changes = "") {
        LoadScene(R"(
States: {GameStateMachine: {}}
Claws: managers/claws
Canvas: {Canvas: {space: Screen}, children: {PlayArea: {anchor: fill, PlayerInput: {}}}}
Board:
  extends: pachinko/board
  )" + changes);
        board = At<Pachinko>("Board");
    }

    Ref<Pachinko> board;
};

TEST_F(PachinkoTest, Probe2) {
    Load();
    board->InitSetup(Data<SceneObject>("pachinko/layouts/shuttle"));
    board->InitSlots({});
    const Ref<SceneObject> ball = Pool::Spawn(Data<SceneObject>("pachinko/ball"), &board->Owner(), {Vec2{std::stof(getenv("BX")), std::stof(getenv("BY"))}, 0});
    RunFor(3);
    std::printf("ball %.2f %.2f\n", ball->Position().x, ball->Position().y);
    for (const auto& c : Physics::OverlapCircle(ball->Position(), 0.3f)) std::printf("  %s\n", c->Owner().Path().c_str());
}

TEST_F(PachinkoTest, Probe) {
    Load(std::string("Pachinko: {ballSpawnOffset: [0, ") + getenv("OFF") + "]}");
    board->InitSetup(nullptr);
    board->InitSlots({});
    board->StartGame([] {});
    for (int i = 0; i < 12; ++i) {
        if (i) RunFor(i < 6 ? 1 / 60.f : 0.25f);
        const Ref<Claw> claw = Singleton::Get<ClawManager>()->CurrentClaw();
        std::printf("t=%.2f claw=%.2f,%.2f", i * 0.25f, claw ? claw->Motor().Position().x : 0.f,
                    claw ? claw->Motor().Position().y : 0.f);
        for (const Ref<SceneObject>& ball : board->Balls()) std::printf(" ball=%.2f,%.2f", ball->Position().x, ball->Position().y);
        std::printf("\n");
    }
}

}  // namespace
}  // namespace Korvane
