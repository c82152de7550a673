#pragma once

#include "playtest/autoplayer.h"

namespace Playtest {

/// Plays as a fair player would, by pressing each screen's main action: the one nearest the thumb.
class Bot final : public Autoplayer {
public:
    using Autoplayer::Autoplayer;

private:
    std::optional<std::string> TakeTurn() override;

    double _fruitlessSeconds = 0;
};

}  // namespace Playtest
