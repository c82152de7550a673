/*
 * Turns failed checks into exceptions and exceptions into log lines. `Fail` throws with the place
 * in the code, and `LogFailure` names the culprit through `TypeName`.
 */
#include "engine/core/check.h"

#include <cxxabi.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/core/log.h"

namespace Engine {

void Fail(std::string_view what, SourceLocation where) {
    const std::string file = std::filesystem::path(where.file_name()).filename();
    throw CheckFailure(fmt::format("{} ({}:{})", what, file, where.line()));
}

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    const std::string name = demangled ? demangled.get() : type.name();
    // Searching back from the first `<` leaves template arguments whole:
    // `Engine::Event<Engine::Vec2>` becomes `Event<Engine::Vec2>`.
    const size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

void LogFailure(const std::type_info& culprit) {
    try {
        // Rethrows the exception being handled, so this must be called from a catch block.
        throw;
    } catch (const std::exception& failure) {
        Log::Error("{}: {}", TypeName(culprit), failure.what());
    }
}

}  // namespace Engine
