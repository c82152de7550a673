#pragma once

#include <string>
#include <vector>

#include "engine/core/log.h"

/// Collects the log while it lives, and fails the test for every error that the test did not take.
class LogWatch {
public:
    LogWatch();
    LogWatch(const LogWatch&) = delete;
    ~LogWatch();

    std::vector<std::string> TakeErrors();
    std::vector<std::string> TakeWarnings();
    std::vector<std::string> TakeInfos();

private:
    Engine::Log::Sink _previous;
    std::vector<std::string> _errors;
    std::vector<std::string> _warnings;
    std::vector<std::string> _infos;
};
