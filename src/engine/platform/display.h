#pragma once

namespace Engine {

/// What the game asks of the screen, and what the screen is like: `PerGame<Display>()`.
///
/// It needs no window. When there is one, it follows the wishes and reports the refresh rate.
struct Display {
    bool verticalSync = true;

    /// Frames a second; 0 for the refresh rate.
    int targetFrameRate = 0;

    bool screenMaySleep = true;

    /// In hertz.
    float refreshRate = 60;
};

}  // namespace Engine
