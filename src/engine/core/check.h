#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/core/portable.h"

namespace Engine {

/// A broken promise in the code. It unwinds to the nearest `Guarded` call, so a bug costs one callback, not the game.
struct CheckFailure : std::logic_error {
    using std::logic_error::logic_error;
};

[[noreturn]] void Fail(std::string_view what, SourceLocation where = SourceLocation::current());

/// Fails unless `condition` holds, in every kind of build.
inline void Check(bool condition, std::string_view what, SourceLocation where = SourceLocation::current()) {
    if (!condition) [[unlikely]]
        Fail(what, where);
}

/// A type's name as it is written in the code, without its namespaces.
std::string TypeName(const std::type_info& type);

/// Logs the exception being handled as an error of a `culprit`.
void LogFailure(const std::type_info& culprit);

/// Runs code that belongs to `culprit` on behalf of the frame loop. A failure is logged and the frame goes on.
template <class Culprit, class Call>
void Guarded(const Culprit& culprit, Call&& call) {
    const std::type_info& type = typeid(culprit);
    try {
        call();
    } catch (const std::exception&) {
        LogFailure(type);
    }
}

}  // namespace Engine
