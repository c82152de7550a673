#pragma once

#include <memory>
#include <unordered_map>

#include "engine/core/object.h"
#include "framework/korvane.h"

namespace Korvane {

/// The service locator through which everything finds the managers. It owns none of them.
///
/// A manager calls `Singleton::Set(this)` when it wakes. The key is the type `T` of the call, not the object's own.
class Singleton {
public:
    /// Starts with nothing registered.
    static void Initialize();

    /// The first registration of a type wins. A later one gives false, and if it is a component, takes its whole object
    /// with it. With `ddol`, a component's object survives scene loads.
    template <class T>
    static bool Set(T* singleton, bool ddol = false) {
        const bool isFirst = !Get<T>();
        if (isFirst) Store(&Key<T>, std::make_unique<Wrapper<T>>(singleton));
        Settle(dynamic_cast<Object&>(*singleton), isFirst, ddol);
        return isFirst;
    }

    /// None when nothing is registered under `T`, or it has been destroyed.
    template <class T>
    static Ref<T> Get() {
        const auto* wrapper = static_cast<const Wrapper<T>*>(Find(&Key<T>));
        return wrapper ? wrapper->Value : Ref<T>();
    }

    /// Frees the key `T`, whatever is under it, provided that `singleton` is a component.
    template <class T>
    static void Destroy(T* singleton) {
        if (IsComponent(dynamic_cast<Object*>(singleton))) Store(&Key<T>, nullptr);
    }

private:
    struct AWrapper {
        virtual ~AWrapper() = default;
    };

    template <class T>
    struct Wrapper final : AWrapper {
        explicit Wrapper(T* value) : Value(value) {}

        const Ref<T> Value;
    };

    /// Its address stands for `T`: far cheaper to look up than a type's name.
    template <class T>
    static constexpr char Key = 0;

    static const AWrapper* Find(const void* key);
    static void Store(const void* key, std::unique_ptr<AWrapper> wrapper);
    static void Settle(Object& singleton, bool isFirst, bool ddol);
    static bool IsComponent(const Object* object);

    std::unordered_map<const void*, std::unique_ptr<AWrapper>> _singletons;
};

}  // namespace Korvane
