#pragma once

#include <cstddef>
#include <filesystem>
#include <utility>

#include "playtest/driver.h"

namespace Korvane {

/// The real game, undrawn, in the first fight of a new player, with its tank topped up to 60 items that are kicked up
/// every 40 frames so that they never rest. The fight benchmark and `fight_frame`, which the web build runs too, both
/// measure it. One at a time: it holds the game's only `Playtest::Driver`.
class Fight {
public:
    /// The items in the tank while a frame is measured.
    static constexpr int Items = 60;

    /// Where it keeps its saves, which it empties first.
    static std::filesystem::path SaveFolder();

    /// Throws when no fight comes up within two minutes of play.
    Fight();
    ~Fight();

    Fight(const Fight&) = delete;
    Fight& operator=(const Fight&) = delete;

    /// Processor microseconds of a frame, the game's and then Box2D's on a copy of the game's bodies, each over 600
    /// frames taken in turns.
    std::pair<double, double> Measure();

    int InTank() const;

private:
    /// Tops the tank up to `items` and lets the new ones fall in, until as many stay in it.
    void Fill(size_t items);

    Korvane::GameOptions Options() const;

    std::filesystem::path _saves;
    Playtest::Driver _driver;
};

}  // namespace Korvane
