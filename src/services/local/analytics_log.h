#pragma once

#include <filesystem>

#include "services/analytics.h"

namespace Services {

/// Appends reports to analytics.jsonl in the save folder, one JSON object a line, with "event" naming the report.
///
/// A full log becomes analytics.1.jsonl, in place of the one before. Without a folder, nothing is written.
class AnalyticsLog {
public:
    static constexpr uintmax_t MaxBytes = 1'000'000;

    explicit AnalyticsLog(std::filesystem::path folder) : _folder(std::move(folder)) {}

    void Append(const Analytics::Report& report);

private:
    bool Write(const std::string& line) const;

    std::filesystem::path _folder;
    bool _failing = false;
};

}  // namespace Services
