/*
 * Picks a report by its command's name, wraps answers for the caller, and writes the saved
 * preferences. `Report` lets exceptions through; `Answering` is what turns them into an answer.
 */
#include "app/sight/reports.h"
#include "engine/prefs/prefs.h"

namespace Playtest {

using namespace Engine;

Json PrefsReport() {
    Json prefs = Json::Object();
    for (const auto& [key, value] : Prefs::All()) {
        // Null for values that are not doubles, which go out as they are. A float 0.1 is held as
        // 0.10000000149, survives the trip through `float` and is written as a float; a double 0.1
        // does not, and stays a double.
        const auto* real = std::get_if<double>(&value);
        // The game saves floats; as doubles they would show a tail of noise.
        const bool isFloat = real && static_cast<float>(*real) == *real;
        prefs.Set(key,
                  isFloat ? Json(static_cast<float>(*real)) : std::visit([](auto any) { return Json(any); }, value));
    }
    return Json::Object({{"prefs", prefs}});
}

std::optional<Json> Report(std::string_view command) {
    if (command == "ui") return UiReport();
    if (command == "state") return StateReport();
    if (command == "prefs") return PrefsReport();
    if (command == "catalog") return CatalogReport();
    return std::nullopt;
}

Json Answering(const std::function<Json()>& run) {
    try {
        return Json::Object({{"ok", true}}).Merge(run());
    } catch (const std::exception& failure) {
        return Json::Object({{"ok", false}, {"error", failure.what()}});
    }
}

}  // namespace Playtest
