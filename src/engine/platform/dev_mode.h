#pragma once

namespace Engine {

/// Whether the game was started with --dev, which switches the developer tools on: `PerGame<DevMode>().isOn`.
struct DevMode {
    bool isOn = false;
};

}  // namespace Engine
