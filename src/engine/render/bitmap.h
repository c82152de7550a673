#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <utility>
#include <vector>

#include "engine/core/portable.h"

namespace Engine {

/// One pixel. Its colour is already multiplied by its opacity, so that filtering leaves no dark fringe.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    /// White of the given opacity.
    static constexpr Pixel Coverage(std::uint8_t alpha) { return {alpha, alpha, alpha, alpha}; }

    constexpr bool operator==(const Pixel&) const = default;
};

/// Hands out memory that the system has already cleared, and leaves an element made without a value as it came: a big
/// image costs nothing until it is drawn on, and then only the pages of memory drawn on. For vectors that never shrink
/// and grow again, whose elements are all zeros when made without a value.
template <class T>
struct ClearedAllocator {
    using value_type = T;

    ClearedAllocator() = default;
    template <class U>
    explicit ClearedAllocator(const ClearedAllocator<U>&) {}

    T* allocate(std::size_t count) {
        if (void* memory = std::calloc(count, sizeof(T))) return static_cast<T*>(memory);
        throw std::bad_alloc();
    }
    void deallocate(T* memory, std::size_t) { std::free(memory); }

    template <class U>
    void construct(U*) {}
    template <class U, class... Arguments>
    void construct(U* at, Arguments&&... arguments) {
        ::new (static_cast<void*>(at)) U(std::forward<Arguments>(arguments)...);
    }

    bool operator==(const ClearedAllocator&) const = default;
};

static_assert(BitCast<std::uint32_t>(Pixel{}) == 0);

/// An image in memory, transparent when made; its rows run from the top.
struct Bitmap {
    using Pixels = std::vector<Pixel, ClearedAllocator<Pixel>>;

    int width = 0;
    int height = 0;
    Pixels pixels;

    Bitmap() = default;
    Bitmap(int columns, int rows, Pixel fill = {})
        : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * rows) {
        if (fill != Pixel{}) std::fill(pixels.begin(), pixels.end(), fill);
    }

    Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

}  // namespace Engine
