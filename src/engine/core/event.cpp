/*
 * Keeps an event's listeners in a shared list, with bindings ahead of those that code added.
 * `Dispatch` holds on to the list while it walks it, and every change goes through `Edit`, which
 * copies a list that is held elsewhere. A listener may therefore add or remove others during a
 * raise, and the change shows from the next raise on.
 */
#include "engine/core/event.h"

#include <algorithm>

namespace Engine {

void EventBase::RemoveAll(const Object* owner) {
    if (!_listeners) return;
    std::erase_if(Edit(), [&](const Listener& each) { return !each.isBinding && each.owner == owner->Identity(); });
}

void EventBase::Clear() {
    if (_listeners) std::erase_if(Edit(), [](const Listener& each) { return !each.isBinding; });
}

bool EventBase::HasListeners() const {
    return _listeners && std::any_of(_listeners->begin(), _listeners->end(),
                                     [](const Listener& each) { return each.owner.IsAlive(); });
}

void EventBase::Bind(const Object& target, Thunk call) {
    std::vector<Listener>& listeners = Edit();
    // Goes after the last binding: D joins bindings A and B and listener C as A, B, D, C.
    listeners.insert(
        std::find_if(listeners.begin(), listeners.end(), [](const Listener& each) { return !each.isBinding; }),
        {target.Identity(), {}, true, std::move(call)});
}

void EventBase::Append(const Object* owner, MethodKey method, Thunk call) {
    Edit().push_back({owner->Identity(), method, false, std::move(call)});
}

void EventBase::Erase(const Object* owner, MethodKey method) {
    if (!_listeners) return;
    std::erase_if(Edit(),
                  [&](const Listener& each) { return each.owner == owner->Identity() && each.method == method; });
}

void EventBase::Dispatch(void* const* arguments) const {
    const auto snapshot = _listeners;
    if (!snapshot) return;
    for (const Listener& listener : *snapshot) {
        // Asked just before each call, because an earlier listener may have destroyed this owner.
        if (listener.owner.IsAlive()) listener.call(arguments);
    }
}

std::vector<EventBase::Listener>& EventBase::Edit() {
    if (!_listeners) {
        _listeners = std::make_shared<std::vector<Listener>>();
    } else if (_listeners.use_count() > 1) {
        _listeners = std::make_shared<std::vector<Listener>>(*_listeners);
    }
    // Listeners whose owner is gone are dropped here, at the next change.
    std::erase_if(*_listeners, [](const Listener& each) { return !each.owner.IsAlive(); });
    return *_listeners;
}

}  // namespace Engine
