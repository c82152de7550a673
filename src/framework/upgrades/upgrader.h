#pragma once

#include <string>

#include "engine/scene/component.h"
#include "framework/korvane.h"

namespace Korvane {

/// A level that rises one step at a time up to `Limit`, saved under its `GUID`. Having a level unlocks it for good.
class Upgrader final : public Component {
public:
    static constexpr char SAVE[] = "UPGRADE_";

    void Describe(Fields& f) override;

    bool CanUpgrade() const { return Level < Limit && IsUnlocked; }
    void Upgrade();
    void Unlock() { IsUnlocked = true; }

    std::string GUID;
    int DefaultLevel = 0;
    int Limit = 1;
    int Level = 0;
    bool IsUnlocked = false;
    Event<int> onUpgrade;

private:
    void OnEnable() override;
};

}  // namespace Korvane
