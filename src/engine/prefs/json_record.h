#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/check.h"
#include "engine/prefs/json.h"

namespace Engine {

/// The members of a saved record, listed once and in order for both writing and reading.
///
///     struct ItemSave_s {
///         std::string ItemName;
///         int Amount = 0;
///
///         void Members(JsonMembers& m) {
///             m("ItemName", ItemName);
///             m("Amount", Amount);
///         }
///     };
///
/// A member is a bool, an int, a float, a double, a string, an enumeration (saved as its number, which the reader has
/// to check), another record, or a vector of these. One that the text lacks keeps its default; one of the wrong kind
/// makes the whole record unreadable.
class JsonMembers {
public:
    template <class T>
    void operator()(std::string_view name, T& member) {
        if (!_source)
            _written.Set(name, Write(member));
        else if (const Json* value = _source->Find(name))
            _readable = _readable && Read(*value, member);
    }

    template <class T>
    static Json Write(const T& value) {
        if constexpr (std::is_enum_v<T>) {
            return static_cast<int>(value);
        } else if constexpr (std::is_constructible_v<Json, T>) {
            return value;
        } else {
            JsonMembers members(nullptr);
            T(value).Members(members);
            return std::move(members._written);
        }
    }

    template <class T>
    static Json Write(const std::vector<T>& values) {
        Json array = Json::Array();
        for (const T& value : values) array.Add(Write(value));
        return array;
    }

    /// False when `json` is not a `T`; `value` may then be partly read.
    template <class T>
    static bool Read(const Json& json, T& value) {
        if constexpr (std::is_enum_v<T>) {
            int number = 0;
            const bool readable = Read(json, number);
            value = static_cast<T>(number);
            return readable;
        } else {
            JsonMembers members(&json);
            value.Members(members);
            return json.IsObject() && members._readable;
        }
    }

    template <class T>
    static bool Read(const Json& json, std::vector<T>& values) {
        values.clear();
        for (const Json& element : json.Elements()) {
            T value{};
            if (!Read(element, value)) return false;
            values.push_back(std::move(value));
        }
        return json.IsArray();
    }

    static bool Read(const Json& json, bool& value);
    static bool Read(const Json& json, int& value);
    static bool Read(const Json& json, float& value);
    static bool Read(const Json& json, double& value);
    static bool Read(const Json& json, std::string& value);

private:
    explicit JsonMembers(const Json* source) : _source(source) {}

    const Json* _source;
    Json _written = Json::Object();
    bool _readable = true;
};

namespace JsonRecord {

/// Warns that saved `text` could not be read as a `kind`.
void LogUnreadable(std::string_view kind, std::string_view text);

template <class T>
std::string Write(const T& record) {
    return JsonMembers::Write(record).Text();
}

/// Nothing when `text` is empty; nothing and a warning when it is not a `T`.
template <class T>
std::optional<T> Read(std::string_view text) {
    if (text.empty()) return std::nullopt;
    T record{};
    if (const std::optional<Json> json = Json::Parse(text); json && JsonMembers::Read(*json, record)) return record;
    LogUnreadable(TypeName(typeid(T)), text);
    return std::nullopt;
}

}  // namespace JsonRecord

}  // namespace Engine
