#pragma once

#include <string>

#include "engine/data/fields.h"
#include "framework/korvane.h"

namespace Korvane {

/// A kind of tank item, such as attacks. The collection lists items by the `Priority` of theirs.
class CategorySO final : public Asset {
public:
    void Describe(Fields& f) override {
        f("Name", Name, NotEmpty);
        f("Priority", Priority);
    }

    std::string Name;
    int Priority = 0;
};

}  // namespace Korvane
