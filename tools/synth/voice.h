#pragma once

#include <vector>

#include "synth/recipe.h"

namespace Synth {

/// The samples of one note at full strength, from silence to silence.
std::vector<float> RenderNote(const Instrument& instrument, const Note& note);

}  // namespace Synth
