#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/check.h"
#include "framework/korvane.h"

namespace Korvane {

/// What a `BlackBoard` keeps a value in. Only the `DataWrapper` knows the value's type.
class ADataWrapper {
public:
    virtual ~ADataWrapper() = default;
};

template <class T>
class DataWrapper final : public ADataWrapper {
public:
    explicit DataWrapper(T value) : _storedValue(std::move(value)) {}

    const T& Value() const { return _storedValue; }

private:
    T _storedValue;
};

/// Values of any type, by key. A value reads back only as the very type that it was stored as.
class BlackBoard {
public:
    /// Replaces what was under `key`, whatever its type.
    template <class T>
    void Set(std::string key, T value) {
        _datas[std::move(key)] = std::make_unique<DataWrapper<T>>(std::move(value));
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
        if (found == _datas.end()) return nullptr;
        const auto* wrapper = dynamic_cast<const DataWrapper<T>*>(found->second.get());
        return wrapper ? &wrapper->Value() : nullptr;
    }

    std::map<std::string, std::unique_ptr<ADataWrapper>, std::less<>> _datas;
};

}  // namespace Korvane
