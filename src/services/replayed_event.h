#pragma once

#include <optional>
#include <tuple>

#include "engine/core/event.h"

namespace Services {

/// An event that nobody misses: a listener added after it was raised is called at once, with the last arguments.
template <class... Args>
class ReplayedEvent {
public:
    template <class Owner, class Listener>
    void Add(Owner* owner, Listener listener) {
        _event.Add(owner, listener);
        if (!_last) return;
        Engine::Event<Args...> replay;
        replay.Add(owner, listener);
        std::apply([&replay](const Args&... args) { replay.Raise(args...); }, *_last);
    }

    template <class Method>
    void Remove(const Engine::Object* owner, Method method) {
        _event.Remove(owner, method);
    }

    void Raise(Args... args) {
        _last.emplace(args...);
        _event.Raise(args...);
    }

private:
    Engine::Event<Args...> _event;
    std::optional<std::tuple<Args...>> _last;
};

}  // namespace Services
