#include <benchmark/benchmark.h>

#include <optional>

#include "engine/core/per_game.h"
#include "engine/data/catalog.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/pool.h"
#include "game/pachinko/pachinko.h"
#include "stage.h"

namespace Korvane {
namespace {

constexpr int WarmUpFrames = 10;
constexpr int MeasuredFrames = 50;
constexpr int Rounds = 5;
constexpr float Spacing = 0.55f;
constexpr int BallsInARow = 14;

/// The game's pachinko board, with one of its layouts, and balls poured onto it from above in rows.
class Board {
public:
    Board() {
        _stage.Load(R"(
Claws: managers/claws
Board: {extends: pachinko/board, children: {ClawCounter: remove}})");
        _pachinko = _stage.At("Board").Get<Pachinko>();
        _pachinko->InitSetup(nullptr);
        // Empty slots, which take the balls as those of a game do.
        _pachinko->InitSlots({});
        _ball = PerGame<Catalog>().Get<SceneObject>("pachinko/ball");
        _stage.Frames(WarmUpFrames);
    }

    /// A frame in which `balls` balls fall through the board, on average over the measured frames.
    struct Frame {
        /// Processor microseconds: the game's, and Box2D's on a copy of the same bodies, stepped in turns with the
        /// game's, which gains the balls that gates add and loses those that slots take.
        double game = 0;
        double box2d = 0;
        /// How often the step swept its bodies between their moves, and how many pairs of shapes Box2D kept.
        double swept = 0;
        double contacts = 0;
    };

    Frame Measure(int balls) {
        for (int i = 0; i < balls; ++i) {
            const int row = i / BallsInARow;
            const int column = i % BallsInARow;
            const Vec2 at{(static_cast<float>(column) - (BallsInARow - 1) / 2.0f) * Spacing,
                          6 + static_cast<float>(row) * Spacing};
            _pachinko->AddBall(Pool::Spawn(_ball, &_pachinko->Owner(), {at, 0}));
        }
        _stage.Frames(WarmUpFrames);
        b2World& world = PerGame<PhysicsWorld>().Simulation();
        BareCopy bare(world);
        Frame sum;
        for (int frame = 0; frame < MeasuredFrames; ++frame) {
            sum.game += MicrosecondsEach(1, [&](int) { _stage.Frames(); });
            sum.swept += world.GetContinuousPhysics() ? 1 : 0;
            sum.contacts += world.GetContactCount();
            bare.Follow();
            sum.box2d += MicrosecondsEach(1, [&](int) { bare.Step(); });
        }
        for (const Ref<SceneObject>& ball : std::vector(_pachinko->Balls())) _pachinko->RemoveBall(ball);
        _stage.Frames(WarmUpFrames);
        return {sum.game / MeasuredFrames, sum.box2d / MeasuredFrames, sum.swept / MeasuredFrames,
                sum.contacts / MeasuredFrames};
    }

private:
    Stage _stage;
    Ref<Pachinko> _pachinko;
    Ref<SceneObject> _ball;
};

/// A frame of the board with as many balls as the argument, the best of a few rounds, against Box2D's step of the same
/// bodies. The aim: the cost of a ball (`us_a_ball`), and the game's own share of it (`game_us_a_ball`), stay the same
/// up to 300 balls, within half again. `swept` is the share of steps that swept the bodies between their moves, and
/// `contacts_a_ball` the pairs of shapes that Box2D keeps for each ball, which grows as the balls crowd.
void PachinkoBalls(benchmark::State& state) {
    Board board;
    const int balls = static_cast<int>(state.range());
    double bestEmpty = INFINITY;
    Board::Frame best{INFINITY, INFINITY};
    for (auto _ : state) {
        bestEmpty = std::min(bestEmpty, board.Measure(0).game);
        const Board::Frame frame = board.Measure(balls);
        best = {std::min(best.game, frame.game), std::min(best.box2d, frame.box2d), frame.swept, frame.contacts};
    }
    state.counters["frame_us"] = best.game;
    state.counters["box2d_us"] = best.box2d;
    state.counters["us_a_ball"] = (best.game - bestEmpty) / balls;
    state.counters["game_us_a_ball"] = (best.game - best.box2d - bestEmpty) / balls;
    state.counters["swept"] = best.swept;
    state.counters["contacts_a_ball"] = best.contacts / balls;
}
BENCHMARK(PachinkoBalls)
    ->Arg(25)
    ->Arg(50)
    ->Arg(100)
    ->Arg(200)
    ->Arg(300)
    ->Iterations(Rounds)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Korvane
