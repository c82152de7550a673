#pragma once

#include <map>
#include <string>

#include "engine/data/data_node.h"
#include "synth/recipe.h"

namespace Synth {

using Instruments = std::map<std::string, Instrument>;

// Both report every fault to `errors`; what they return is then not fit to be played.

Instruments ReadInstruments(const Engine::DataNode& root, Engine::DataErrors& errors);
Recipe ReadRecipe(const Engine::DataNode& root, const Instruments& instruments, Engine::DataErrors& errors);

}  // namespace Synth
