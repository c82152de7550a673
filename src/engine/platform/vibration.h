#pragma once

namespace Engine {

/// Shakes the device with a `strength` from 0 to 1. Does nothing without a window, or with nothing that can vibrate.
void Vibrate(float strength, int milliseconds);

}  // namespace Engine
