#pragma once

#include <algorithm>
#include <string>

#include "engine/core/event.h"
#include "engine/prefs/json_record.h"
#include "framework/korvane.h"

namespace Korvane::Inventories {

/// Something that stacks in an inventory.
class IItem {
public:
    /// The most of it that one slot holds; above 0.
    virtual float MaxStack() const = 0;

protected:
    ~IItem() = default;
};

enum class StackStatus { Added, Removed };

/// A stack of one item. `T` is a pointer or `Ref` to an `IItem`.
template <class T>
class Slot {
public:
    Slot(T item, float stack) : _item(std::move(item)), _stack(stack) {}

    const T& Item() const { return _item; }
    float Stack() const { return _stack; }
    bool IsFull() const { return _stack >= _item->MaxStack(); }
    float RemainingSpace() const { return _item->MaxStack() - _stack; }

    /// Both move as much of `amount` as they can, and return how much that was.
    float Add(float amount) {
        amount = std::min(amount, RemainingSpace());
        _stack += amount;
        onStackChanged.Raise(amount, StackStatus::Added);
        return amount;
    }
    float Remove(float amount) {
        amount = std::min(amount, _stack);
        _stack -= amount;
        onStackChanged.Raise(amount, StackStatus::Removed);
        return amount;
    }

    Event<float, StackStatus> onStackChanged;

private:
    T _item;
    float _stack;
};

namespace InventoryHelper {

/// The save record of a slot.
struct SerializedSlot {
    void Members(JsonMembers& m) {
        m("Item", Item);
        m("Stack", Stack);
    }

    /// The item's identifier.
    std::string Item;
    int Stack = 0;
};

}  // namespace InventoryHelper

}  // namespace Korvane::Inventories
