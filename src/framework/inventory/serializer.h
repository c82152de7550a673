#pragma once

#include <string>
#include <string_view>

#include "framework/korvane.h"

namespace Korvane {

/// Turns a `T` into text and back.
template <class T>
class ISerializer {
public:
    virtual ~ISerializer() = default;

    virtual std::string Serialize(const T& value) const = 0;
    virtual T Unserialize(std::string_view text) const = 0;
};

}  // namespace Korvane
