/*
 * Both forms of `FromJson` read through `ValuesOf`, which turns empty or unreadable text into a
 * null `Json`.
 */
#include "framework/tools/json_helper.h"

namespace Korvane::JsonHelper {

Json ValuesOf(std::string_view data) {
    if (data.empty()) return {};
    const std::optional<Json> saved = Json::Parse(data);
    if (saved && (*saved)["Values"].IsArray()) return (*saved)["Values"];
    JsonRecord::LogUnreadable("list", data);
    return {};
}

}  // namespace Korvane::JsonHelper
