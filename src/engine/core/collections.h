#pragma once

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <utility>
#include <vector>

#include "engine/core/check.h"

namespace Engine {

/// The size of a list, in the int that the rules count with.
template <class List>
int Count(const List& list) {
    return static_cast<int>(std::size(list));
}

/// The position of the first element equal to `value`, or -1.
template <class List, class T>
int IndexOf(const List& list, const T& value) {
    const auto found = std::find(std::begin(list), std::end(list), value);
    return found == std::end(list) ? -1 : static_cast<int>(found - std::begin(list));
}

template <class List, class T>
bool Contains(const List& list, const T& value) {
    return IndexOf(list, value) >= 0;
}

/// Removes the first element equal to `value`; false when there is none.
template <class Element, class T>
bool RemoveFirst(std::vector<Element>& list, const T& value) {
    const int index = IndexOf(list, value);
    if (index >= 0) list.erase(list.begin() + index);
    return index >= 0;
}

/// Orders elements by what `key` reads from each (a member, a method or a function), for std::sort and the like.
template <class Key, class Order = std::less<>>
auto ByKey(Key key, Order order = {}) {
    return [key, order](const auto& a, const auto& b) { return order(std::invoke(key, a), std::invoke(key, b)); };
}

/// A small set that is walked in insertion order. Walk a copy when the loop may change it.
template <class T>
class OrderedSet {
public:
    /// False when the set already holds `value`.
    bool Add(const T& value) {
        if (Contains(value)) return false;
        _values.push_back(value);
        return true;
    }
    bool Remove(const T& value) { return RemoveFirst(_values, value); }
    bool Contains(const T& value) const { return IndexOf(_values, value) >= 0; }
    void Clear() { _values.clear(); }
    const std::vector<T>& Values() const { return _values; }

    auto begin() const { return _values.begin(); }
    auto end() const { return _values.end(); }
    size_t size() const { return _values.size(); }
    bool empty() const { return _values.empty(); }

private:
    std::vector<T> _values;
};

/// A small table that is walked in insertion order. Adding a key moves the values, as in a vector.
template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) : _entries(entries) {}

    /// Null when the key is absent.
    const Value* Find(const Key& key) const {
        for (const Entry& entry : _entries) {
            if (entry.first == key) return &entry.second;
        }
        return nullptr;
    }
    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

    /// An absent key is a checked failure.
    const Value& At(const Key& key) const {
        const Value* value = Find(key);
        Check(value != nullptr, "the table has no such key");
        return *value;
    }
    Value& At(const Key& key) { return const_cast<Value&>(std::as_const(*this).At(key)); }

    /// Adds the key when it is absent.
    Value& operator[](const Key& key) {
        Value* value = Find(key);
        return value ? *value : _entries.emplace_back(key, Value()).second;
    }

    bool Contains(const Key& key) const { return Find(key) != nullptr; }
    bool Remove(const Key& key) {
        return std::erase_if(_entries, [&](const Entry& entry) { return entry.first == key; }) > 0;
    }
    void Clear() { _entries.clear(); }

    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }
    size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }

private:
    std::vector<Entry> _entries;
};

}  // namespace Engine
