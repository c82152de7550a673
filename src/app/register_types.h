#pragma once

namespace Korvane {

/// Registers the types of every layer with the running game.
void RegisterTypes();

}  // namespace Korvane
