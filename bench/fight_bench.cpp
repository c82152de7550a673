#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>

#include "fight/fight.h"

namespace Korvane {
namespace {

constexpr int Rounds = 5;

/// A whole frame of the game's logic in a fight with 60 items kept moving, against Box2D's step of the same bodies,
/// taken in turns in one run. The aim: a ratio of 3 at most.
void FightFrameAgainstBareBox2d(benchmark::State& state) {
    Fight fight;
    double bestGame = INFINITY;
    double bestBox2d = INFINITY;
    for (auto _ : state) {
        const auto [game, box2d] = fight.Measure();
        bestGame = std::min(bestGame, game);
        bestBox2d = std::min(bestBox2d, box2d);
    }
    state.counters["box2d_us"] = bestBox2d;
    state.counters["game_us"] = bestGame;
    state.counters["ratio"] = bestGame / bestBox2d;
    state.counters["items_left"] = fight.InTank();
}
BENCHMARK(FightFrameAgainstBareBox2d)->Iterations(Rounds)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Korvane
