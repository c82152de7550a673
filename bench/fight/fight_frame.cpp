// A fight's frame of game logic alone, with no benchmark library, so that the same frame can be timed natively and in
// WebAssembly: bench/web_logic.sh runs both and compares them. It prints one line of JSON.
//
//     fight_frame [ROUNDS]
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <iostream>

#include <fmt/format.h>

#include "fight/fight.h"
#include "fight/platform.h"

namespace {

/// Prints the best of `rounds`. False when the fight could not be timed.
bool Time(int rounds) try {
    Korvane::Fight fight;
    double bestGame = INFINITY;
    double bestBox2d = INFINITY;
    for (int round = 0; round < rounds; ++round) {
        const auto [game, box2d] = fight.Measure();
        bestGame = std::min(bestGame, game);
        bestBox2d = std::min(bestBox2d, box2d);
    }
    std::cout << fmt::format(R"({{"game_us":{:.1f},"box2d_us":{:.1f},"rounds":{},"items_left":{}}})", bestGame,
                             bestBox2d, rounds, fight.InTank())
              << std::endl;
    return true;
} catch (const std::exception& failure) {
    std::cerr << "error: " << failure.what() << std::endl;
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    // In a web page the fight runs after main has returned, when the browser has handed the save folder over.
    static bool timed = false;
    Korvane::WhenTheSavesAreHeld(Korvane::Fight::SaveFolder(), [rounds] { timed = Time(rounds); });
    return timed ? EXIT_SUCCESS : EXIT_FAILURE;
}
