#pragma once

#include <any>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/check.h"
#include "framework/korvane.h"

namespace Korvane {

/// Values of any type, by key. A value reads back only as the very type that it was stored as.
class BlackBoard {
public:
    template <class T>
    void Set(std::string key, T value) {
        _datas[std::move(key)] = std::move(value);
    }

    /// A missing key, or a value of another type, is a checked failure.
    template <class T>
    const T& Get(std::string_view key) const {
        const T* value = Find<T>(key);
        Check(value != nullptr, "the blackboard has no such value");
        return *value;
    }

    /// False, and an empty `value`, in those two cases.
    template <class T>
    bool TryGet(std::string_view key, T& value) const {
        const T* found = Find<T>(key);
        value = found ? *found : T{};
        return found != nullptr;
    }

private:
    template <class T>
    const T* Find(std::string_view key) const {
        const auto found = _datas.find(key);
        return found == _datas.end() ? nullptr : std::any_cast<T>(&found->second);
    }

    std::map<std::string, std::any, std::less<>> _datas;
};

}  // namespace Korvane
