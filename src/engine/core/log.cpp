/*
 * Sends messages to the redirected sink if one is set, otherwise to standard error with a prefix.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <utility>

namespace Engine::Log {

namespace {

Sink redirected;

}  // namespace

void Write(Level level, std::string_view message) {
    if (redirected) return redirected(level, message);
    // Indexed by `Level`, so the order must match the enumeration.
    constexpr const char* Prefixes[] = {"", "warning: ", "error: "};
    std::fprintf(stderr, "%s%.*s\n", Prefixes[static_cast<int>(level)], static_cast<int>(message.size()),
                 message.data());
}

Sink Redirect(Sink sink) { return std::exchange(redirected, std::move(sink)); }

}  // namespace Engine::Log
