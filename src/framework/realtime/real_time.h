#pragma once

#include <string_view>

#include "engine/core/time.h"
#include "engine/scene/component.h"
#include "framework/korvane.h"

namespace Korvane {

/// Remembers when the game last ran, and so knows whether this is its very first launch.
class RealTime final : public Component {
public:
    static constexpr std::string_view SAVE = "LAST_CONNECTION";

    /// Whether no connection was saved. One that was saved unreadably is logged, and counts as a connection now.
    static bool IsFirstConnection();

    /// When the game was last closed or, if it was killed, started. On the first launch, or when that cannot be read,
    /// this start.
    static UtcTime LastConnection();

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override { SaveConnection(); }

    static void SaveConnection();

    bool _firstConnection = false;
    UtcTime _lastConnection;
};

}  // namespace Korvane
