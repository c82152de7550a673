#pragma once

#include <cstdint>
#include <optional>
#include <random>

#include "playtest/autoplayer.h"

namespace Playtest {

/// Plays as a fair player would: at each turn it follows the first of its habits (see habits/habits.h) that fits.
/// It stops when a run ends, and leaves the end screens when asked to play again.
///
/// Given dice, it plays the same but drops the claw anywhere over the tank; the dice are its own, so that the game
/// draws what it would for a player.
class Bot final : public Autoplayer {
public:
    explicit Bot(Driver& driver) : Autoplayer(driver) {}
    Bot(Driver& driver, uint64_t seed) : Autoplayer(driver), _dice(seed) {}

private:
    std::optional<std::string> TakeTurn() override;
    bool Follow(bool (*habit)(Driver&));

    double _fruitlessSeconds = 0;
    std::optional<std::mt19937_64> _dice;
};

}  // namespace Playtest
