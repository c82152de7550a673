#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace Engine {

namespace Detail {

/// The current generation of every object slot.
extern uint32_t* generations;

[[noreturn]] void FailDeadRef();

}  // namespace Detail

/// Names one object for good: its slot is reused, its generation is not.
struct ObjectId {
    uint32_t slot = 0;
    uint32_t generation = 0;

    bool IsAlive() const { return Detail::generations[slot] == generation; }
    bool operator==(const ObjectId&) const = default;
};

/// Anything that can be held by a `Ref`, listen to an `Event` or be a tween's target. A copy is a new object.
class Object {
public:
    Object();
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    ObjectId Identity() const { return _identity; }

private:
    ObjectId _identity;
};

template <class From, class To>
concept PointerConverts = requires(From* from, To* to) {
    to = from;
};

/// A weak handle: it reads as none once its object is destroyed, and going through it then is a checked failure.
///
/// It converts to and from plain pointers, is cheap to copy, and needs only a forward declaration of `T` except where
/// it is made from a pointer. `T` may be an interface, as long as the object behind it is an `Object`.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <PointerConverts<T> U>
    Ref(U* object) : _pointer(object) {
        if (!object) return;
        if constexpr (std::is_base_of_v<Object, U>) {
            _identity = static_cast<const Object*>(object)->Identity();
        } else {
            _identity = dynamic_cast<const Object&>(*object).Identity();
        }
    }

    template <PointerConverts<T> U>
    Ref(U& object) : Ref(&object) {}

    template <PointerConverts<T> U>
    Ref(const Ref<U>& other) : _pointer(other.Get()), _identity(other.Identity()) {}

    T* Get() const { return _identity.IsAlive() ? _pointer : nullptr; }
    operator T*() const { return Get(); }

    T* operator->() const {
        if (!_identity.IsAlive()) [[unlikely]]
            Detail::FailDeadRef();
        return _pointer;
    }
    T& operator*() const { return *operator->(); }

    /// The same object as a `U`; none when it is not one.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    ObjectId Identity() const { return _identity; }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return Get() == other.Get();
    }
    template <class U>
    bool operator==(U* other) const {
        return Get() == other;
    }
    bool operator==(std::nullptr_t) const { return !Get(); }

private:
    T* _pointer = nullptr;
    ObjectId _identity;
};

template <class T>
Ref(T*) -> Ref<T>;

}  // namespace Engine
