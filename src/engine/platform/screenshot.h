#pragma once

#include <filesystem>

#include "engine/render/bitmap.h"
#include "engine/render/painter.h"

namespace Engine {

/// Draws the scene as a window of that size would show it, with no display.
///
/// Keep it between shots: it holds the images it has rasterised. Like a window, it serves one game.
class Screenshot {
public:
    Screenshot(int width, int height) : _image(width, height) {}

    /// Draws the scene as it is now.
    const Bitmap& Take();

    /// Takes a shot and writes it as a PNG. Throws `std::runtime_error` when the file cannot be written.
    void Save(const std::filesystem::path& file);

    /// How many draw calls the last shot would have cost a window.
    int DrawCalls() const { return _painter.DrawCalls(); }

private:
    Painter _painter;
    Bitmap _image;
};

}  // namespace Engine
