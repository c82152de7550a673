#pragma once

#include "engine/data/described.h"
#include "framework/korvane.h"

namespace Korvane {

/// A record that applies a bonus to a `T`.
template <class T>
class IUpgrade : public Record {
public:
    virtual void Apply(T& data) = 0;
};

}  // namespace Korvane
