/*
 * Turns JSON text into a tree of values and back. Parsing leaves the grammar to nlohmann's
 * library, then copies its tree into this class's own variant; writing walks that variant and
 * appends to one string. The typed readers answer a wrong kind with nothing, an empty list or a
 * shared null, while adding and setting check the kind first. Equality compares the written text,
 * so a change to the writing also changes what counts as equal.
 */
#include "engine/prefs/json.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/check.h"
#include "engine/core/portable.h"

namespace Engine {

namespace {

/// Deeper text is refused: values are walked by recursion, and saved text can be anything.
constexpr int MaxDepth = 64;

Json Convert(const nlohmann::ordered_json& source) {
    if (source.is_boolean()) return source.get<bool>();
    if (source.is_string()) return source.get<std::string>();
    // A whole number of 2^63 or more falls through to double, as an int64_t cannot hold it. The
    // test sees the rounded double: 9223372036854775807 becomes 2^63 there, so it is kept as a
    // double too.
    if (source.is_number_integer() && std::abs(source.get<double>()) < 0x1p63) return source.get<int64_t>();
    if (source.is_number()) return source.get<double>();
    if (!source.is_structured()) return {};

    Json result = source.is_array() ? Json::Array() : Json::Object();
    for (const auto& item : source.items())
        source.is_array() ? result.Add(Convert(item.value())) : result.Set(item.key(), Convert(item.value()));
    return result;
}

std::string Quoted(const std::string& text) {
    // Invalid UTF-8 is written as the replacement character, where the library's default would
    // throw.
    return nlohmann::ordered_json(text).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::string Shortest(double number) {
    if (!std::isfinite(number)) return "null";
    // Negative zero also equals 0, so it is written without its sign.
    return number == 0 ? "0" : fmt::to_string(number);
}

// Goes through the shortest text: 0.1f widened directly would be 0.10000000149, but its text "0.1"
// reads back as the double 0.1.
double WidenAsWritten(float value) {
    const std::string text = fmt::to_string(value);
    double wide = value;
    FromChars(text.data(), text.data() + text.size(), wide);
    return wide;
}

}  // namespace

Json::Json(float value) : _value(WidenAsWritten(value)) {}

Json Json::Array(std::vector<Json> elements) {
    Json array;
    array._value = std::move(elements);
    return array;
}

Json Json::Object() { return Object({}); }

Json Json::Object(std::initializer_list<Member> members) {
    Json object;
    object._value = std::vector<Member>(members);
    return object;
}

std::optional<Json> Json::Parse(std::string_view text) {
    // The library calls this while it parses, so text that is too deep stops before Convert can
    // recurse over it. The throw ends in the catch below, like a syntax error.
    const auto limitDepth = [](int depth, auto, auto&) {
        if (depth > MaxDepth) throw std::length_error("too deep");
        return true;
    };
    try {
        return Convert(nlohmann::ordered_json::parse(text, limitDepth));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::string Json::Text() const {
    std::string text;
    AppendTo(text);
    return text;
}

void Json::AppendTo(std::string& text) const {
    if (IsArray()) {
        text += '[';
        for (const Json& element : Elements()) {
            // The first element is told by its address, so commas fall only between elements.
            if (&element != Elements().data()) text += ',';
            element.AppendTo(text);
        }
        text += ']';
    } else if (IsObject()) {
        text += '{';
        for (const Member& member : Members()) {
            if (&member != Members().data()) text += ',';
            text += Quoted(member.name) + ':';
            member.value.AppendTo(text);
        }
        text += '}';
    } else if (const auto* string = std::get_if<std::string>(&_value)) {
        text += Quoted(*string);
    } else if (const auto* whole = std::get_if<int64_t>(&_value)) {
        text += fmt::to_string(*whole);
    } else if (const auto* real = std::get_if<double>(&_value)) {
        text += Shortest(*real);
    } else if (const auto* flag = std::get_if<bool>(&_value)) {
        text += *flag ? "true" : "false";
    } else {
        text += "null";
    }
}

Json& Json::Add(Json element) {
    Check(IsArray(), "only a JSON array takes elements");
    std::get<std::vector<Json>>(_value).push_back(std::move(element));
    return *this;
}

// A replaced member keeps its place: setting "a" to 3 in {"a":1,"b":2} gives {"a":3,"b":2}.
Json& Json::Set(std::string_view name, Json value) {
    Check(IsObject(), "only a JSON object takes members");
    auto& members = std::get<std::vector<Member>>(_value);
    const auto named = [&](const Member& member) { return member.name == name; };
    if (const auto member = std::find_if(members.begin(), members.end(), named); member != members.end())
        member->value = std::move(value);
    else
        members.push_back({std::string(name), std::move(value)});
    return *this;
}

// Nested objects are replaced, not merged: {"a":{"x":1}} with {"a":{"y":2}} gives {"a":{"y":2}}.
// An `other` that is no object has no members and changes nothing.
Json& Json::Merge(const Json& other) {
    for (const Member& member : other.Members()) Set(member.name, member.value);
    return *this;
}

bool Json::IsNull() const { return std::holds_alternative<std::monostate>(_value); }

bool Json::IsArray() const { return std::holds_alternative<std::vector<Json>>(_value); }

bool Json::IsObject() const { return std::holds_alternative<std::vector<Member>>(_value); }

std::optional<bool> Json::AsBool() const {
    if (const auto* flag = std::get_if<bool>(&_value)) return *flag;
    return std::nullopt;
}

std::optional<int> Json::AsInt() const {
    using Limits = std::numeric_limits<int>;
    const std::optional<double> number = AsNumber();
    // A double without a fraction passes, so 3.0 gives 3 and 3.5 nothing. NaN fails here, since it
    // differs even from itself; infinity fails the range test, which has to precede the cast
    // because casting an out-of-range double is undefined.
    if (!number || *number != std::trunc(*number)) return std::nullopt;
    if (*number < Limits::min() || *number > Limits::max()) return std::nullopt;
    return static_cast<int>(*number);
}

std::optional<double> Json::AsNumber() const {
    if (const auto* whole = std::get_if<int64_t>(&_value)) return static_cast<double>(*whole);
    if (const auto* real = std::get_if<double>(&_value)) return *real;
    return std::nullopt;
}

std::optional<std::string> Json::AsString() const {
    if (const auto* string = std::get_if<std::string>(&_value)) return *string;
    return std::nullopt;
}

// The reference points into this value, and a later Add may move the elements it leads to.
const std::vector<Json>& Json::Elements() const {
    static const std::vector<Json> None;
    return IsArray() ? std::get<std::vector<Json>>(_value) : None;
}

const std::vector<Json::Member>& Json::Members() const {
    static const std::vector<Member> None;
    return IsObject() ? std::get<std::vector<Member>>(_value) : None;
}

const Json* Json::Find(std::string_view name) const {
    const std::vector<Member>& members = Members();
    const auto member =
        std::find_if(members.begin(), members.end(), [&](const Member& each) { return each.name == name; });
    return member == members.end() ? nullptr : &member->value;
}

// A missing name gives a shared null, which has no members either, so lookups can be chained.
const Json& Json::operator[](std::string_view name) const {
    static const Json Null;
    const Json* value = Find(name);
    return value ? *value : Null;
}

// Member order counts: {"a":1,"b":2} differs from {"b":2,"a":1}. NaN equals null, as both are
// written alike.
bool Json::operator==(const Json& other) const { return Text() == other.Text(); }

}  // namespace Engine
