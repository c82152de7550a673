#pragma once

#include <cstdint>
#include <vector>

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

/// An image in memory, transparent when made; its rows run from the top.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Bitmap() = default;
    Bitmap(int columns, int rows, Pixel fill = {})
        : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * rows, fill) {}

    Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

}  // namespace Engine
