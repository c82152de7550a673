/*
 * Holds the per-game table behind the `Set`, `Get` and `Destroy` templates, with each typed
 * wrapper stored under the address of its type's `Key`.
 */
#include "framework/tools/singleton.h"

#include "engine/core/per_game.h"
#include "engine/scene/component.h"

namespace Korvane {

void Singleton::Initialize() { PerGame<Singleton>()._singletons.clear(); }

const Singleton::AWrapper* Singleton::Find(const void* key) {
    const auto& singletons = PerGame<Singleton>()._singletons;
    const auto found = singletons.find(key);
    return found == singletons.end() ? nullptr : found->second.get();
}

void Singleton::Store(const void* key, std::unique_ptr<AWrapper> wrapper) {
    // Replaces what was there. A null wrapper leaves the key in the table, but `Find` then returns
    // null, as for an unknown key.
    PerGame<Singleton>()._singletons[key] = std::move(wrapper);
}

void Singleton::Settle(Object& singleton, bool isFirst, bool ddol) {
    const auto* component = dynamic_cast<Component*>(&singleton);
    // Other objects, such as the `PopupManager`, have no owner to destroy or keep.
    if (!component) return;
    if (!isFirst) {
        component->Owner().Destroy();
    } else if (ddol) {
        component->Owner().KeepAcrossScenes();
    }
}

bool Singleton::IsComponent(const Object* object) { return dynamic_cast<const Component*>(object) != nullptr; }

}  // namespace Korvane
