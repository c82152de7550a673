#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/prefs/json.h"

/// The answers to playtest's commands that only look, which the web page gives too. Each is an object, and is defined
/// in a file of its own name.
namespace Playtest {

Engine::Json UiReport();
Engine::Json StateReport();
Engine::Json CatalogReport();
Engine::Json PrefsReport();

/// What the looking command `command` answers, or none when it is no such command.
std::optional<Engine::Json> Report(std::string_view command);

/// {"ok":true} with what `run` gives, or {"ok":false,"error":"..."} when it throws.
Engine::Json Answering(const std::function<Engine::Json()>& run);

}  // namespace Playtest
