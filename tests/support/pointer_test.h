#pragma once

#include "engine/platform/input.h"
#include "engine/ui/inspection.h"
#include "support/scene_test.h"

/// A scene with a finger on it. Positions are canvas pixels from the bottom left.
class PointerTest : public SceneTest {
protected:
    using Vec2 = Engine::Vec2;

    Vec2 CentreOf(std::string_view path) { return Engine::Interface::BoundsOf(At(path)).Center(); }

    void Down(Vec2 position) {
        Engine::Input::PostPointerDown(position);
        Frames();
    }

    /// Moves the pointer steadily over so many frames.
    void Slide(Vec2 travel, int frames = 10) {
        const Vec2 start = Engine::Input::PointerPosition();
        for (int frame = 1; frame <= frames; ++frame) {
            Engine::Input::PostPointerMove(start + travel * frame / frames);
            Frames();
        }
    }

    void Up() {
        Engine::Input::PostPointerUp();
        Frames();
    }

    void Tap(Vec2 position) {
        Down(position);
        Up();
    }

    /// Comes to rest before lifting, so that nothing glides on.
    void Drag(Vec2 from, Vec2 travel) {
        Down(from);
        Slide(travel);
        RunFor(0.5f);
        Up();
    }

    void Fling(Vec2 from, Vec2 travel) {
        Down(from);
        Slide(travel, 5);
        Up();
    }
};
