#pragma once

#include "playtest/autoplayer.h"

namespace Playtest {

/// Plays as a fair player would: at each turn it follows the first of its habits (see habits/habits.h) that fits.
/// It stops when a run ends, and leaves the end screens when asked to play again.
class Bot final : public Autoplayer {
public:
    using Autoplayer::Autoplayer;

private:
    std::optional<std::string> TakeTurn() override;

    double _fruitlessSeconds = 0;
};

}  // namespace Playtest
