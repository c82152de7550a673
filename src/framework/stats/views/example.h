#pragma once

#include <vector>

#include "engine/data/fields.h"
#include "framework/stats/views/stat_view.h"

namespace Korvane::Example {

/// A sample for designers of how a stat table and its views are written. It does nothing.
class Test final : public Component {
public:
    void Describe(Fields& f) override {
        f("stats", _stats);
        f("views", _views);
    }

private:
    Stats _stats;
    std::vector<Ref<StatView>> _views;
};

}  // namespace Korvane::Example
