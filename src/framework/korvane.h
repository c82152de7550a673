#pragma once

namespace Engine {}

/// The framework and the game. They speak the engine's language so constantly that its names need no prefix here.
namespace Korvane {

using namespace Engine;

}  // namespace Korvane
