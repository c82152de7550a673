#pragma once

#include "synth/recipe.h"
#include "synth/stereo.h"

namespace Synth {

/// Plays a recipe and brings it to its loudness. An effect ends in silence; what rings past the end of a loop is heard
/// at its start, so that it repeats without a seam. The same recipe always gives the same samples.
Stereo Mix(const Recipe& recipe);

}  // namespace Synth
