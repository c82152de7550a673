#pragma once

// The few things that the two standard libraries which build the game name or offer apart: g++'s has them all, the
// older one of the web build has coroutines only as an experiment, and no source_location, bit_cast, jthread or
// floating-point from_chars. Everything else is written in the standard that both accept, and no other file asks which
// one it has.

#include <bit>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <system_error>
#include <thread>
#include <type_traits>
#include <utility>

#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
// The compiler that reads coroutines through the experimental names warns at each one that its next version will not.
#pragma clang diagnostic ignored "-Wdeprecated-experimental-coroutine"
#endif

#if __has_include(<source_location>)
#include <source_location>
#endif

namespace Engine {

#if __has_include(<coroutine>)
template <class Promise = void>
using CoroutineHandle = std::coroutine_handle<Promise>;
using SuspendAlways = std::suspend_always;
#else
template <class Promise = void>
using CoroutineHandle = std::experimental::coroutine_handle<Promise>;
using SuspendAlways = std::experimental::suspend_always;
#endif

#if __has_include(<source_location>)
using SourceLocation = std::source_location;
#else
/// Where a call was written, as std::source_location says it: a default argument of `current()` is the caller's line.
class SourceLocation {
public:
    static constexpr SourceLocation current(const char* file = __builtin_FILE(),
                                            std::uint_least32_t line = __builtin_LINE()) noexcept {
        SourceLocation where;
        where._file = file;
        where._line = line;
        return where;
    }

    constexpr const char* file_name() const noexcept { return _file; }
    constexpr std::uint_least32_t line() const noexcept { return _line; }

private:
    const char* _file = "";
    std::uint_least32_t _line = 0;
};
#endif

/// std::bit_cast: the same bits read as another type of the same size.
template <class To, class From>
constexpr To BitCast(const From& from) noexcept {
    static_assert(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<To> && std::is_trivially_copyable_v<From>);
#if __cpp_lib_bit_cast
    return std::bit_cast<To>(from);
#else
    return __builtin_bit_cast(To, from);
#endif
}

#if __cpp_lib_jthread
using JoiningThread = std::jthread;
#else
/// std::jthread without its stop token: a thread that is joined when it goes, so an exception cannot leave it running.
class JoiningThread {
public:
    template <class Work>
    explicit JoiningThread(Work&& work) : _thread(std::forward<Work>(work)) {}
    JoiningThread(JoiningThread&&) noexcept = default;
    JoiningThread& operator=(JoiningThread&&) = delete;
    ~JoiningThread() {
        if (_thread.joinable()) _thread.join();
    }

private:
    std::thread _thread;
};
#endif

/// std::from_chars for a float or a double: the longest number at the start of [first, last), in the general format,
/// whatever the locale. Integers go to std::from_chars itself, which both libraries have.
template <class Real>
std::from_chars_result FromChars(const char* first, const char* last, Real& value) {
    static_assert(std::is_floating_point_v<Real>, "integers go to std::from_chars");
#if __cpp_lib_to_chars
    return std::from_chars(first, last, value);
#else
    // strtod reads more than the general format: a sign of +, leading blanks and hexadecimal numbers.
    const char* digits = first != last && *first == '-' ? first + 1 : first;
    if (digits == last || *digits == '+' || *digits == ' ' || (*digits >= '\t' && *digits <= '\r')) {
        return {first, std::errc::invalid_argument};
    }
    const bool hexadecimal = last - digits > 1 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X');
    const std::string text(first, hexadecimal ? digits + 1 : last);
    char* end = nullptr;
    errno = 0;
    Real read;
    if constexpr (std::is_same_v<Real, float>) {
        read = std::strtof(text.c_str(), &end);
    } else {
        read = std::strtod(text.c_str(), &end);
    }
    if (end == text.c_str()) return {first, std::errc::invalid_argument};
    const char* after = first + (end - text.c_str());
    // A subnormal number is also out of strtod's range, though it is read.
    if (errno == ERANGE && (read == 0 || std::isinf(read))) return {after, std::errc::result_out_of_range};
    value = read;
    return {after, std::errc{}};
#endif
}

}  // namespace Engine
