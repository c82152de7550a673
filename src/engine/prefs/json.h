#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Engine {

/// A JSON value whose objects keep their members in the order they were set.
///
///     Json::Object({{"event", "pause"}, {"pressed", true}}).Text()
///
/// Reading never fails: what is absent reads as null, and what is of another kind as nothing. Saved data goes through
/// the records of json_record.h instead.
class Json {
public:
    struct Member;

    Json() = default;
    Json(std::same_as<bool> auto value) : _value(value) {}
    Json(int value) : _value(int64_t{value}) {}
    Json(int64_t value) : _value(value) {}
    Json(size_t value) : _value(static_cast<int64_t>(value)) {}
    /// Holds the shortest decimal that reads back as `value`: 0.1f is written as 0.1.
    Json(float value);
    Json(double value) : _value(value) {}
    Json(const char* text) : _value(std::string(text)) {}
    Json(std::string_view text) : _value(std::string(text)) {}
    Json(std::string text) : _value(std::move(text)) {}
    template <class T>
    Json(const std::optional<T>& value) : Json(value ? Json(*value) : Json()) {}

    static Json Array(std::vector<Json> elements = {});
    static Json Object();
    static Json Object(std::initializer_list<Member> members);

    /// Nothing when `text` is not one whole JSON value.
    static std::optional<Json> Parse(std::string_view text);
    /// One line with no spaces. Numbers take their shortest form; infinities and NaN are written as null.
    std::string Text() const;

    /// Appends an element to an array.
    Json& Add(Json element);
    /// Replaces an object's member, or appends it.
    Json& Set(std::string_view name, Json value);
    /// Sets every member of `other`, in its order.
    Json& Merge(const Json& other);

    bool IsNull() const;
    bool IsArray() const;
    bool IsObject() const;
    std::optional<bool> AsBool() const;
    /// Nothing for a number with a fraction, or one that an `int` cannot hold.
    std::optional<int> AsInt() const;
    std::optional<double> AsNumber() const;
    std::optional<std::string> AsString() const;
    const std::vector<Json>& Elements() const;
    const std::vector<Member>& Members() const;
    const Json* Find(std::string_view name) const;
    const Json& operator[](std::string_view name) const;

    bool operator==(const Json& other) const;

private:
    void AppendTo(std::string& text) const;

    std::variant<std::monostate, bool, int64_t, double, std::string, std::vector<Json>, std::vector<Member>> _value;
};

struct Json::Member {
    std::string name;
    Json value;
};

}  // namespace Engine
