/*
 * Turns each report into one line of JSON and appends it to a log of limited size. Append picks
 * the Line overload for the report's type, and Write rolls the file over when needed and adds the
 * text. A failed write loses that report but never throws it back at the caller as an error code;
 * only a warning is logged. A new type in Report needs a Line overload here, or the visit does not
 * compile.
 */
#include "services/local/analytics_log.h"

#include <fstream>
#include <utility>

#include "engine/core/log.h"

namespace Services {

namespace fs = std::filesystem;
using namespace Analytics;
using Engine::Json;

namespace {

/// Properties and context go in objects of their own, as they may share a name with the report's own members.
Json With(Json line, std::string_view name, const Json& properties) {
    // An empty object adds no member at all, so a reader of the log must expect "properties" and
    // "context" to be absent.
    if (!properties.Members().empty()) line.Set(name, properties);
    return line;
}

Json Line(const GameInteractable&) { return Json::Object({{"event", "game_interactable"}}); }

Json Line(const GameStarted& report) {
    const Json line = Json::Object({{"event", "game_started"},
                                    {"level", report.level},
                                    {"ordinal", report.ordinal},
                                    {"loop", report.loop},
                                    {"level_definition_id", report.levelDefinitionId},
                                    {"progression", report.progression}});
    return With(line, "context", report.context);
}

Json Line(const GameFinished& report) {
    const Json line = Json::Object({{"event", "game_finished"},
                                    {"level", report.level},
                                    {"level_definition_id", report.levelDefinitionId},
                                    {"status", report.status}});
    return With(line, "context", report.context);
}

Json Line(const PauseButton& report) { return Json::Object({{"event", "pause"}, {"pressed", report.pressed}}); }

Json Line(const CustomEvent& report) {
    // The caller's name goes straight into "event", next to the fixed names of the other reports.
    const Json line = Json::Object({{"event", report.name}, {"type", report.type}});
    return With(With(line, "properties", report.properties), "context", report.context);
}

Json Line(const ItemTransaction& report) {
    Json line = Json::Object({{"event", "item_transaction"},
                              {"item", report.item},
                              {"item_type", report.itemType},
                              {"units", report.units},
                              {"direction", report.direction == Direction::In ? "in" : "out"},
                              {"level", report.level},
                              {"balance", report.balance},
                              {"placement", report.placement},
                              {"sub_placement", report.subPlacement},
                              {"placement_id", report.placementId}});
    // Added only when there is a value, unlike the two optional placements above, which are passed
    // on even when empty.
    if (report.localCurrency) line.Set("local_currency", report.localCurrency);
    return With(line, "context", report.context);
}

Json Line(const VideoButtonShown& report) {
    return Json::Object({{"event", "video_button_shown"}, {"reward_type", report.rewardType}});
}

}  // namespace

void AnalyticsLog::Append(const Report& report) {
    if (_folder.empty()) return;
    const Json line = std::visit([](const auto& kind) { return Line(kind); }, report);
    const bool failed = !Write(line.Text() + '\n');
    // The exchange stores the new state and yields the old one, so only the first failure in a row
    // warns. For the results good, failed, failed, good, failed, the second and the fifth warn.
    if (!std::exchange(_failing, failed) && failed)
        Engine::Log::Warning("cannot write the analytics log in {}", _folder.string());
}

bool AnalyticsLog::Write(const std::string& line) const {
    const fs::path path = _folder / "analytics.jsonl";
    std::error_code error;
    uintmax_t size = fs::file_size(path, error);
    // A missing log counts as empty. On an error file_size returns the largest uintmax_t, which
    // would spoil both the sum below and the length to cut back to.
    if (error) size = 0;
    // The line break is counted too. At 999,900 bytes a line of 100 still fits exactly, while one
    // of 101 starts a new file.
    if (size + line.size() > MaxBytes) {
        fs::rename(path, _folder / "analytics.1.jsonl", error);
        // The full log stays as it is, and the next report tries the rename again.
        if (error) return false;
        size = 0;
    }

    // The flush makes a failed write show in the stream's state. The stream is a temporary that
    // closes before the next statement, so the file can then be cut back to size, its length
    // before this line.
    if (std::ofstream(path, std::ios::app) << line << std::flush) return true;
    // Half a line would spoil the next one too.
    fs::resize_file(path, size, error);
    return false;
}

}  // namespace Services
