/*
 * Redirects the engine's log into one list per level until the object is destroyed. Whatever
 * errors are still in the list by then become test failures.
 */
#include "support/log_watch.h"

#include <gtest/gtest.h>

#include <utility>

using Engine::Log::Level;

LogWatch::LogWatch()
    : _previous(Engine::Log::Redirect([this](Level level, std::string_view message) {
          if (level == Level::Error) _errors.emplace_back(message);
          if (level == Level::Warning) _warnings.emplace_back(message);
          if (level == Level::Info) _infos.emplace_back(message);
      })) {}

LogWatch::~LogWatch() {
    // The old sink returns first, as the installed one writes to this object's lists.
    Engine::Log::Redirect(std::move(_previous));
    constexpr size_t MostShown = 10;
    for (size_t i = 0; i < std::min(_errors.size(), MostShown); ++i) ADD_FAILURE() << "logged: " << _errors[i];
}

// Emptying the list is what spares taken errors from the destructor.
std::vector<std::string> LogWatch::TakeErrors() { return std::exchange(_errors, {}); }

std::vector<std::string> LogWatch::TakeWarnings() { return std::exchange(_warnings, {}); }

std::vector<std::string> LogWatch::TakeInfos() { return std::exchange(_infos, {}); }
