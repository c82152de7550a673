#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/collections.h"
#include "engine/localization/fill_in.h"
#include "framework/inventory/slot.h"

namespace Korvane::Inventories {

enum class SlotStatus { Added, Removed };

/// A row of slots, each null or holding a stack of one item. An unlimited one grows when it is full.
///
/// New stacks go to the places that have been empty the longest.
template <class T>
class Inventory {
public:
    using SlotPtr = std::shared_ptr<Slot<T>>;

    explicit Inventory(bool unlimitedSlots = false) : _unlimitedSlots(unlimitedSlots) {}
    Inventory(std::vector<SlotPtr> slots, bool unlimitedSlots)
        : _slots(std::move(slots)), _unlimitedSlots(unlimitedSlots) {
        Reindex();
    }

    int Count() const { return Engine::Count(_slots); }
    const std::vector<SlotPtr>& Values() const { return _slots; }
    auto begin() const { return _slots.begin(); }
    auto end() const { return _slots.end(); }

    /// Null for an invalid index too.
    SlotPtr operator[](int index) const { return IsValid(index) ? _slots[index] : nullptr; }

    void AddSlots(int amount) {
        for (int i = 0; i < amount; ++i) Append();
        onSizeChanged.Raise();
    }

    /// Tops up the item's stacks before starting new ones. Returns what did not fit.
    float AddItem(const T& item, float stack) {
        Check(item->MaxStack() > 0, "an item's MaxStack must be above 0");
        for (const int index : IndicesOf(item)) {
            if (stack > 0 && !_slots[index]->IsFull()) stack -= _slots[index]->Add(stack);
        }
        while (stack > 0 && (!_emptySlotIndices.empty() || _unlimitedSlots)) {
            const bool grows = _emptySlotIndices.empty();
            if (grows) Append();
            const int index = *_emptySlotIndices.begin();
            const auto slot = std::make_shared<Slot<T>>(item, std::min(stack, item->MaxStack()));
            stack -= slot->Stack();
            Put(index, slot);
            onSlotChanged.Raise(index, slot, SlotStatus::Added);
            if (grows) onSizeChanged.Raise();
        }
        return stack;
    }

    /// False when there was less than `stack`; what there was is removed all the same.
    bool RemoveItem(const T& item, float stack) {
        const std::vector<int> indices = IndicesOf(item);
        for (const int index : indices) {
            if (stack > 0) stack = RemoveItemAt(index, stack);
        }
        return !indices.empty() && stack <= 0;
    }

    /// Returns the part of `stack` that the slot did not have.
    float RemoveItemAt(int index, float stack) {
        const SlotPtr slot = (*this)[index];
        if (!slot) return stack;
        stack -= slot->Remove(stack);
        if (slot->Stack() <= 0) Remove(index);
        return stack;
    }

    /// Empties a place and returns what was there.
    SlotPtr Remove(int index) {
        if (!IsValid(index)) return nullptr;
        SlotPtr slot = Put(index, nullptr);
        onSlotChanged.Raise(index, slot, SlotStatus::Removed);
        return slot;
    }

    bool SwapItem(int a, int b) {
        if (!IsValid(a) || !IsValid(b) || a == b) return false;
        Put(a, Put(b, _slots[a]));
        onSlotChanged.Raise(a, _slots[a], SlotStatus::Added);
        onSlotChanged.Raise(b, _slots[b], SlotStatus::Added);
        return true;
    }

    /// Moves a stack to an empty place, swaps it with another item's, or pours it into one of the same item.
    bool MoveItem(int from, int to) {
        const SlotPtr source = (*this)[from];
        const SlotPtr target = (*this)[to];
        if (!source || !IsValid(to) || from == to) return false;
        if (target && target->Item() != source->Item()) return SwapItem(from, to);

        if (!target) {
            Put(to, source);
            Remove(from);
            onSlotChanged.Raise(to, source, SlotStatus::Added);
        } else if (const float poured = target->Add(source->Stack()); poured < source->Stack()) {
            source->Remove(poured);
        } else {
            Remove(from);
        }
        return true;
    }

    /// Drops the empty places at the end. Like `Compact`, it leaves a limited inventory alone.
    void TrimEnd() {
        if (!_unlimitedSlots || _slots.empty() || _slots.back()) return;
        while (!_slots.empty() && !_slots.back()) _slots.pop_back();
        Reindex();
        onSizeChanged.Raise();
    }

    /// Drops every empty place.
    void Compact() {
        if (!_unlimitedSlots) return;
        std::erase(_slots, nullptr);
        Reindex();
        onSizeChanged.Raise();
    }

    /// `goesBefore` is given null slots too.
    template <class Comparer>
    void Sort(Comparer goesBefore) {
        std::stable_sort(_slots.begin(), _slots.end(), goesBefore);
        Reindex();
    }

    /// One line for each place. The items need a `ToString` of their own.
    std::string ToString() const {
        std::string text;
        for (int i = 0; const SlotPtr& slot : _slots) {
            text += FillIn("slot[{0}]: ", i++);
            text += slot ? FillIn("{0} {1}/{2}\n", slot->Item()->ToString(), slot->Stack(), slot->Item()->MaxStack())
                         : "Empty\n";
        }
        return text;
    }

    Event<> onSizeChanged;
    Event<int, SlotPtr, SlotStatus> onSlotChanged;

private:
    bool IsValid(int index) const { return index >= 0 && index < Count(); }

    std::vector<int> IndicesOf(const T& item) const {
        const OrderedSet<int>* indices = _itemSlots.Find(item);
        return indices ? indices->Values() : std::vector<int>();
    }

    /// Where the index of a place that holds `slot` is listed.
    OrderedSet<int>& ListFor(const SlotPtr& slot) { return slot ? _itemSlots[slot->Item()] : _emptySlotIndices; }

    /// Replaces what is at `index` and returns it, keeping the lists of indices true.
    SlotPtr Put(int index, SlotPtr slot) {
        if (slot == _slots[index]) return slot;
        ListFor(_slots[index]).Remove(index);
        ListFor(slot).Add(index);
        return std::exchange(_slots[index], std::move(slot));
    }

    void Append() {
        _emptySlotIndices.Add(Count());
        _slots.emplace_back();
    }

    void Reindex() {
        _itemSlots.Clear();
        _emptySlotIndices.Clear();
        for (int i = 0; i < Count(); ++i) ListFor(_slots[i]).Add(i);
    }

    std::vector<SlotPtr> _slots;
    OrderedMap<T, OrderedSet<int>> _itemSlots;
    OrderedSet<int> _emptySlotIndices;
    bool _unlimitedSlots;
};

}  // namespace Korvane::Inventories
