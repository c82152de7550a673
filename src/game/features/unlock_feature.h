#pragma once

#include <string>

#include "framework/tools/sequence.h"

namespace Korvane::Tutorials {

/// Opens a feature with its announcement and flying icon, and ends once the icon has landed. Run it at time scale 1.
class UnlockFeature final : public IAction {
public:
    void Describe(Fields& f) override;
    Routine Launch() override;
    void Clear() override {}

private:
    std::string _featureKey;
};

}  // namespace Korvane::Tutorials
