#pragma once

#include <string>

#include "engine/scene/component.h"
#include "framework/korvane.h"

namespace Korvane {

class RVButton;

/// Switches a video button off once `Limit` videos have been watched through it. The count lasts until `Reset`.
class LimitedRV final : public Component {
public:
    void Describe(Fields& f) override;

    std::string SaveKey() const { return "LIMIT_" + _id; }

    void OnReward(bool watched);
    void Reset();

    int Limit = 1;
    int AmountWatched = 0;

private:
    void OnWake() override;

    std::string _id;
    Ref<RVButton> _button;
};

}  // namespace Korvane
