/*
 * Reads the plain kinds at which the header's recursive templates end, leaving the target
 * untouched when the kind is wrong, and logs saved text that could not be read.
 */
#include "engine/prefs/json_record.h"

#include <cmath>
#include <limits>

#include "engine/core/log.h"

namespace Engine {

namespace {

template <class T>
bool Take(std::optional<T> found, T& value) {
    if (found) value = std::move(*found);
    return found.has_value();
}

}  // namespace

bool JsonMembers::Read(const Json& json, bool& value) { return Take(json.AsBool(), value); }

bool JsonMembers::Read(const Json& json, int& value) { return Take(json.AsInt(), value); }

bool JsonMembers::Read(const Json& json, float& value) {
    const std::optional<double> number = json.AsNumber();
    // Tested before the cast, which is undefined for a double beyond float's range: 1e39 is
    // refused.
    if (!number || std::abs(*number) > std::numeric_limits<float>::max()) return false;
    value = static_cast<float>(*number);
    return true;
}

bool JsonMembers::Read(const Json& json, double& value) { return Take(json.AsNumber(), value); }

bool JsonMembers::Read(const Json& json, std::string& value) { return Take(json.AsString(), value); }

void JsonRecord::LogUnreadable(std::string_view kind, std::string_view text) {
    constexpr size_t Shown = 80;
    // Written as a JSON string, the excerpt has its line breaks escaped and stays on one log line.
    Log::Warning("ignoring a saved {} that cannot be read: {}{}", kind, Json(text.substr(0, Shown)).Text(),
                 text.size() > Shown ? "..." : "");
}

}  // namespace Engine
