#include <fmt/format.h>

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/pool.h"
#include "game/pachinko/pachinko.h"
#include "support/scene_test.h"

namespace Korvane {
namespace {

constexpr int Directions = 24;
constexpr int AimsAcross = 12;

/// Balls shot at what a board is made of, one thing at a time, without gravity.
class BallTest : public SceneTest {
protected:
    BallTest() {
        // Never swept: a shot stands for a ball below its `sweptFrom` and what it strikes closing in together.
        AddFile("unswept", "{extends: pachinko/ball, Body: {gravityScale: 0, sweptFrom: 10000}}");
    }

    /// Shots at `speed` from every side at points across `target`: the first that ends on its far side, if any.
    std::string FirstPassThrough(Collider& target, float speed) {
        const auto isInside = [&](Vec2 point) {
            const std::vector<Ref<Collider>> found = Physics::OverlapPoint(point);
            return std::ranges::find(found, Ref<Collider>(&target)) != found.end();
        };
        const auto isNear = [&](Vec2 point) {
            const std::vector<Ref<Collider>> found = Physics::OverlapCircle(point, 0.45f);
            return std::ranges::find(found, Ref<Collider>(&target)) != found.end();
        };
        const auto isFree = [](Vec2 point) {
            return std::ranges::none_of(Physics::OverlapCircle(point, 0.27f),
                                        [](const Ref<Collider>& found) { return !found->IsTrigger(); });
        };
        const Rect bounds = target.Bounds();
        for (int i = 1; i < AimsAcross; ++i) {
            for (int j = 1; j < AimsAcross; ++j) {
                const Vec2 aim = bounds.At(Vec2{static_cast<float>(i), static_cast<float>(j)} / AimsAcross);
                if (!isInside(aim)) continue;
                for (int direction = 0; direction < Directions; ++direction) {
                    const float angle = 360.0f * direction / Directions;
                    const Vec2 heading = Vec2{1, 0}.Rotated(angle);
                    std::optional<Vec2> start;
                    for (float back = 0.3f; back < 3 && !start; back += 0.05f) {
                        if (isFree(aim - heading * back)) start = aim - heading * back;
                    }
                    if (!start) continue;
                    const Ref<SceneObject> ball = Pool::Spawn(Data<SceneObject>("unswept"), nullptr, {*start, 0});
                    ball->Get<Body>()->SetVelocity(heading * speed);
                    for (int step = 0, after = -1; step < 60 && after < 3; ++step) {
                        Frames();
                        if (after >= 0 || isNear(ball->Position())) ++after;
                    }
                    const Vec2 end = ball->Position();
                    Pool::Despawn(*ball);
                    Frames();
                    // It went in on one side and is out on the other.
                    const int samples = static_cast<int>(Distance(*start, end) / 0.005f) + 1;
                    for (int sample = 0; sample <= samples; ++sample) {
                        if (isInside(Lerp(*start, end, static_cast<float>(sample) / samples)))
                            return fmt::format("from {}, {} heading {}", start->x, start->y, angle);
                    }
                }
            }
        }
        return "";
    }
};

// Below its `sweptFrom`, a ball is not swept between steps. It then meets what it strikes at that speed, or faster when
// a part moving towards it strikes it, and it may leave a moving part faster still for a step, before it is swept
// again.
TEST_F(BallTest, NoBallPassesThroughWhatItStrikesUnsweptAtTheBoardsFastest) {
    const Ref<SceneObject> ball = Data<SceneObject>("pachinko/ball");
    float fastest = ball->Get<Body>()->SweptFrom();
    for (const char* layout : {"garden", "shuttle", "funnels"}) {
        LoadScene("Claws: managers/claws\nBoard: {extends: pachinko/board, children: {ClawCounter: remove}}");
        At<Pachinko>("Board").InitSetup(Data<SceneObject>(fmt::format("pachinko/layouts/{}", layout)));
        Frames();
        std::vector<std::pair<Ref<Collider>, Vec2>> moving;
        for (const Ref<Collider>& part : At("Board").GetAllInChildren<Collider>()) {
            const Ref<Body> body = part->AttachedBody();
            if (body && body->Type() == BodyType::Kinematic) moving.emplace_back(part, part->Owner().Position());
        }
        for (int frame = 0; frame < 300; ++frame) {
            Frames();
            for (auto& [part, last] : moving) {
                const float speed = Distance(part->Owner().Position(), last) * 60;
                const float kick = (1 + std::max(part->Bounce(), ball->Get<Collider>()->Bounce())) * speed;
                fastest = std::max(fastest, ball->Get<Body>()->SweptFrom() + kick);
                last = part->Owner().Position();
            }
        }
    }
    EXPECT_GT(fastest, ball->Get<Body>()->SweptFrom() + 3) << "the platforms and patrols are counted";

    LoadScene(R"(
Board: {extends: pachinko/board, Pachinko: remove, children: {ClawCounter: remove, Crane: remove, Slots: remove}}
Peg: {extends: pachinko/parts/peg, position: [-20, 0]}
Bumper: {extends: pachinko/parts/bumper, position: [-30, 0]}
Ramp: {extends: pachinko/parts/ramp, position: [-40, 0], rotation: 24}
Gate: {extends: pachinko/parts/gate, position: [-50, 0]}
Platform: {extends: pachinko/parts/platform, position: [-60, 0], MovingPlatform: remove})");
    Frames();
    for (const char* part : {"Board/Walls/Left", "Board/Walls/Floor", "Board/Dividers/Second", "Peg", "Bumper", "Ramp",
                             "Gate/Walls", "Platform"}) {
        EXPECT_EQ(FirstPassThrough(*At(part).Get<Collider>(), fastest), "") << part << " at " << fastest << " m/s";
    }
}

}  // namespace
}  // namespace Korvane
