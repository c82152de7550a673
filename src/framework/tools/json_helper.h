#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/prefs/json_record.h"
#include "framework/korvane.h"

/// The form in which every list is saved: {"Values":[...]}.
namespace Korvane::JsonHelper {

/// The "Values" array of `data`. Null when there is none, with a warning unless `data` is empty.
Json ValuesOf(std::string_view data);

template <class T>
std::string ToJson(const std::vector<T>& data) {
    return Json::Object({{"Values", JsonMembers::Write(data)}}).Text();
}

/// An element that cannot be read costs only itself: a record is left out, and a bare number or flag, which is known by
/// its position, reads as zero.
template <class T>
std::vector<T> FromJson(std::string_view data) {
    const Json saved = ValuesOf(data);
    std::vector<T> values;
    for (const Json& element : saved.Elements()) {
        T value{};
        const bool readable = JsonMembers::Read(element, value);
        if (!readable) JsonRecord::LogUnreadable(TypeName(typeid(T)), element.Text());
        if (readable || std::is_scalar_v<T>) values.push_back(std::move(value));
    }
    return values;
}

/// Saves each element as the text that `serializer` makes of it.
template <class T, class Serializer>
std::string ToJson(const std::vector<T>& data, Serializer serializer) {
    std::vector<std::string> texts;
    for (const T& value : data) texts.push_back(serializer(value));
    return ToJson(texts);
}

template <class T, class Deserializer>
std::vector<T> FromJson(std::string_view data, Deserializer deserializer) {
    std::vector<T> values;
    for (const std::string& text : FromJson<std::string>(data)) values.push_back(deserializer(text));
    return values;
}

}  // namespace Korvane::JsonHelper
