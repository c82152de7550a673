#pragma once

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/collections.h"
#include "engine/data/fields.h"
#include "engine/localization/fill_in.h"
#include "framework/korvane.h"

namespace Korvane {

/// The list behind a `CircularBuffer` or an `Orderer`. Data writes it as a plain list.
template <class T>
class FixedBuffer {
public:
    FixedBuffer() = default;
    explicit FixedBuffer(int size) : _buffer(size) {}
    explicit FixedBuffer(std::vector<T> elements) : _buffer(std::move(elements)) {}

    void Read(Fields& fields, const DataNode& node) { fields.Read(node, _buffer); }

    int Length() const { return Count(_buffer); }
    bool empty() const { return _buffer.empty(); }
    operator const std::vector<T>&() const { return _buffer; }

    /// One line for each element, empty for a null one. An element held by pointer needs a `ToString` of its own.
    std::string ToString() const {
        std::string text;
        for (int i = 0; i < Length(); ++i) {
            if constexpr (requires(const T& element) { element->ToString(); }) {
                if (_buffer[i]) text += FillIn("{0}: {1}", i, _buffer[i]->ToString());
            } else {
                text += FillIn("{0}: {1}", i, _buffer[i]);
            }
            text += '\n';
        }
        return text;
    }

protected:
    std::vector<T> _buffer;
};

/// A list whose indices wrap around its length. A negative index, or any into an empty one, is a checked failure.
template <class T>
class CircularBuffer : public FixedBuffer<T> {
public:
    using FixedBuffer<T>::FixedBuffer;

    T& operator[](int index) { return this->_buffer[Wrap(index)]; }
    const T& operator[](int index) const { return this->_buffer[Wrap(index)]; }

private:
    int Wrap(int index) const {
        Check(index >= 0 && !this->empty(), "the buffer has no element at that index");
        return index % this->Length();
    }
};

/// A head that is read once and then a tail that repeats for ever, so that every index from 0 up has an element:
/// `{length: 30, mainBuffer: [a, b, c], circularBuffer: [x, y]}`. Walking it covers `Length` elements.
template <class T>
class SequentialBuffer {
public:
    class Iterator {
    public:
        explicit Iterator(const SequentialBuffer& buffer) : _buffer(&buffer), _end(buffer.Length()) {}

        const T& operator*() const { return (*_buffer)[_index]; }
        void operator++() { ++_index; }
        bool operator==(std::default_sentinel_t) const { return _index >= _end; }

    private:
        const SequentialBuffer* _buffer;
        int _index = 0;
        int _end;
    };

    SequentialBuffer() = default;
    explicit SequentialBuffer(int size) : _length(size), _mainBuffer(size) {}
    SequentialBuffer(std::vector<T> head, std::vector<T> tail)
        : _length(Count(head)), _mainBuffer(std::move(head)), _circularBuffer(std::move(tail)) {}

    void Describe(Fields& f) {
        f("length", _length, NonNegative);
        f("mainBuffer", _mainBuffer);
        f("circularBuffer", _circularBuffer, NotEmpty);
    }

    int Length() const { return std::max(_length, LengthMain()); }
    void SetLength(int length) { _length = length; }
    int LengthMain() const { return Count(_mainBuffer); }
    int LengthCircular() const { return _circularBuffer.Length(); }

    const T& operator[](int index) const {
        return index >= 0 && index < LengthMain() ? _mainBuffer[index] : _circularBuffer[index - LengthMain()];
    }
    T& operator[](int index) { return const_cast<T&>(std::as_const(*this)[index]); }

    /// How many whole times the tail has been passed before `index`.
    int Loop(int index) const {
        return index < LengthMain() || _circularBuffer.empty() ? 0 : (index - LengthMain()) / LengthCircular();
    }

    Iterator begin() const { return Iterator(*this); }
    std::default_sentinel_t end() const { return {}; }

    /// The head and then the tail, each element once.
    std::vector<T> Elements() const {
        std::vector<T> elements = _mainBuffer;
        const std::vector<T>& tail = _circularBuffer;
        elements.insert(elements.end(), tail.begin(), tail.end());
        return elements;
    }

private:
    int _length = 0;
    std::vector<T> _mainBuffer;
    CircularBuffer<T> _circularBuffer;
};

/// Something that an `Orderer` can rank.
class IOrderable {
public:
    virtual int Priority() const = 0;
    virtual void SetPriority(int priority) = 0;

protected:
    ~IOrderable() = default;
};

/// A list that gives its elements their priorities. `T` is a pointer or `Ref` to an `IOrderable`.
template <class T>
class Orderer : public FixedBuffer<T> {
public:
    using FixedBuffer<T>::FixedBuffer;

    /// Sets each element's priority to its index.
    void Initialize() {
        for (int i = 0; i < this->Length(); ++i) (*this)[i]->SetPriority(i);
    }

    T& operator[](int index) { return this->_buffer.at(index); }
    const T& operator[](int index) const { return this->_buffer.at(index); }
    auto begin() const { return this->_buffer.begin(); }
    auto end() const { return this->_buffer.end(); }
};

}  // namespace Korvane
