#pragma once

#include <string>

#include "engine/scene/component.h"
#include "framework/korvane.h"

namespace Korvane {

/// Hides its object once it has been used `limit` times. The count is saved under its `GUID`.
class LimitedView final : public Component {
public:
    void Describe(Fields& f) override;

    void HideIfOverLimit();
    void Increase();
    void Reset();
    void SetLimit(int limit) { _limit = limit; }

    /// The saved count.
    int pp_limit() const;

    std::string GUID;

private:
    void OnEnable() override { HideIfOverLimit(); }

    int _limit = 0;
};

}  // namespace Korvane
