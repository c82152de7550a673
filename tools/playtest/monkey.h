#pragma once

#include <cstdint>
#include <random>

#include "engine/core/math.h"
#include "playtest/autoplayer.h"

namespace Playtest {

/// Taps, drags and pauses at random. Its dice are its own, so that the game draws what it would for a player.
class Monkey final : public Autoplayer {
public:
    Monkey(Driver& driver, uint64_t seed) : Autoplayer(driver), _dice(seed) {}

private:
    std::optional<std::string> TakeTurn() override;
    void Touch(Engine::Vec2 position, bool drag);
    Engine::Vec2 AnyPoint();
    Engine::Vec2 AnyButton();

    /// In [0, 1).
    float Roll();

    std::mt19937_64 _dice;
};

}  // namespace Playtest
