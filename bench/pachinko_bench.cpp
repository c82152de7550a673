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
Board: pachinko/board)");
        _pachinko = _stage.At("Board").Get<Pachinko>();
        _pachinko->InitSetup(nullptr);
        _ball = PerGame<Catalog>().Get<SceneObject>("pachinko/ball");
        _stage.Frames(WarmUpFrames);
    }

    /// Processor microseconds of a frame in which `balls` balls fall through the board: the game's, and Box2D's on a
    /// copy of the same bodies from the same start.
    std::pair<double, double> Microseconds(int balls) {
        for (int i = 0; i < balls; ++i) {
            const int row = i / BallsInARow;
            const int column = i % BallsInARow;
            const Vec2 at{(static_cast<float>(column) - (BallsInARow - 1) / 2.0f) * Spacing,
                          6 + static_cast<float>(row) * Spacing};
            _pachinko->AddBall(Pool::Spawn(_ball, &_pachinko->Owner(), {at, 0}));
        }
        _stage.Frames(WarmUpFrames);
        BareCopy bare(PerGame<PhysicsWorld>().Simulation());
        const double game = MicrosecondsEach(MeasuredFrames, [&](int) { _stage.Frames(); });
        const double box2d = MicrosecondsEach(MeasuredFrames, [&](int) { bare.Step(); });
        for (const Ref<SceneObject>& ball : std::vector(_pachinko->Balls())) _pachinko->RemoveBall(ball);
        _stage.Frames(WarmUpFrames);
        return {game, box2d};
    }

private:
    Stage _stage;
    Ref<Pachinko> _pachinko;
    Ref<SceneObject> _ball;
};

/// A frame of the board with as many balls as the argument, the best of a few rounds, against Box2D's step of the same
/// bodies. The aim: the game's own cost of a ball (`game_us_a_ball`) stays the same up to 300 balls, within half again.
/// Box2D's share grows faster than the balls, for they meet more of each other as they crowd.
void PachinkoBalls(benchmark::State& state) {
    Board board;
    const int balls = static_cast<int>(state.range());
    double bestEmpty = INFINITY;
    double bestGame = INFINITY;
    double bestBox2d = INFINITY;
    for (auto _ : state) {
        bestEmpty = std::min(bestEmpty, board.Microseconds(0).first);
        const auto [game, box2d] = board.Microseconds(balls);
        bestGame = std::min(bestGame, game);
        bestBox2d = std::min(bestBox2d, box2d);
    }
    state.counters["frame_us"] = bestGame;
    state.counters["box2d_us"] = bestBox2d;
    state.counters["us_a_ball"] = (bestGame - bestEmpty) / balls;
    state.counters["game_us_a_ball"] = (bestGame - bestBox2d - bestEmpty) / balls;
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
