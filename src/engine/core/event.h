#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/object.h"

namespace Engine {

using Callback = std::function<void()>;

/// Calls a stored callback if it is set. It calls a copy, so the callback may replace or clear itself.
template <class Signature, class... Args>
void Call(std::function<Signature> callback, Args&&... args) {
    if (callback) callback(std::forward<Args>(args)...);
}

/// The part of an `Event` that does not depend on its arguments.
class EventBase {
public:
    /// Receives the addresses of the event's arguments.
    using Thunk = std::function<void(void* const*)>;

    /// Removes every listener of `owner`.
    void RemoveAll(const Object* owner);

    /// Removes every listener that code added. Bindings made in data stay.
    void Clear();

    bool HasListeners() const;

    /// Adds a binding made in data.
    void Bind(const Object& target, Thunk call);

protected:
    using MethodKey = std::array<char, sizeof(void (Object::*)())>;

    void Append(const Object* owner, MethodKey method, Thunk call);
    void Erase(const Object* owner, MethodKey method);
    void Dispatch(void* const* arguments) const;

private:
    struct Listener {
        ObjectId owner;
        MethodKey method;
        bool isBinding;
        Thunk call;
    };

    std::vector<Listener>& Edit();

    // Shared with the raises under way, and copied before a change while there is one.
    std::shared_ptr<std::vector<Listener>> _listeners;
};

/// A list of listeners, raised at once, in subscription order, over a snapshot.
///
/// A listener takes all of the event's arguments or none. It is skipped once its owner is destroyed, but not while the
/// owner is merely disabled or pooled. A listener added twice is called twice, and one `Remove` takes out both.
template <class... Args>
class Event : public EventBase {
public:
    /// `listener` is a method of `owner`, or a function that lives as long as `owner` and goes with `RemoveAll`.
    template <class Owner, class Listener>
    void Add(Owner* owner, Listener listener) {
        if constexpr (std::is_member_function_pointer_v<Listener>) {
            Append(owner, KeyOf(listener), Wrap(std::bind_front(listener, owner)));
        } else {
            Append(owner, {}, Wrap(std::move(listener)));
        }
    }

    template <class Method>
    void Remove(const Object* owner, Method method) {
        Erase(owner, KeyOf(method));
    }

    void Raise(Args... args) const {
        void* const arguments[] = {const_cast<void*>(static_cast<const void*>(std::addressof(args)))..., nullptr};
        Dispatch(arguments);
    }

private:
    template <class Method>
    static MethodKey KeyOf(Method method) {
        static_assert(std::is_member_function_pointer_v<Method>, "only methods can be told apart");
        MethodKey key;
        std::memcpy(key.data(), &method, key.size());
        return key;
    }

    template <class Function, size_t... Index>
    static void Unpack(Function& function, [[maybe_unused]] void* const* arguments, std::index_sequence<Index...>) {
        function(*static_cast<std::remove_reference_t<Args>*>(arguments[Index])...);
    }

    template <class Function>
    static Thunk Wrap(Function function) {
        return [function = std::move(function)]([[maybe_unused]] void* const* arguments) mutable {
            if constexpr (std::is_invocable_v<Function&, Args&...>) {
                Unpack(function, arguments, std::index_sequence_for<Args...>());
            } else {
                function();
            }
        };
    }
};

}  // namespace Engine
