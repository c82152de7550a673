#pragma once

#include "engine/render/painter.h"

namespace Engine {

/// Where the canvas goes on a target of that size: as big as fits, in the middle, with bars around it.
inline PixelArea Letterbox(int width, int height) {
    const float scale = std::min(width / CanvasSize.x, height / CanvasSize.y);
    const int canvasWidth = std::max(RoundToInt(CanvasSize.x * scale), 1);
    const int canvasHeight = std::max(RoundToInt(CanvasSize.y * scale), 1);
    return {(width - canvasWidth) / 2, (height - canvasHeight) / 2, canvasWidth, canvasHeight};
}

}  // namespace Engine
