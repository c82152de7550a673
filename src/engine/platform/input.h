#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace Engine {

class Object;

/// One thing the player did.
struct InputEvent {
    /// `PointerCancel` is a press that the system broke off: it taps nothing.
    enum class Kind { PointerDown, PointerMove, PointerUp, PointerCancel, Wheel, Key, Text };

    Kind kind;
    /// Where the pointer is.
    Vec2 position;
    /// The wheel's notches, to the right and up.
    Vec2 notches;
    /// The key's name, or the typed UTF-8 text.
    std::string text;
};

/// The one queue that the window and playtest both feed, and what it holds for this frame.
///
/// Mouse and touch are the same single pointer, in canvas pixels from the bottom left. Keys go by their SDL names
/// ("D", "F12", "Backspace"). What is posted takes effect in the input phase of the next frame.
namespace Input {

void PostPointerDown(Vec2 position);
void PostPointerMove(Vec2 position);
void PostPointerUp();
void PostPointerCancel();
void PostWheel(Vec2 notches);
void PostKey(std::string name);
void PostText(std::string text);

/// Takes the posted events for this frame. A press shorter than a frame is held for one, so that polling sees it.
void BeginFrame();

/// This frame's events, oldest first.
std::span<const InputEvent> Events();

/// Where the pointer is, or was last.
Vec2 PointerPosition();

/// Whether a finger is on the screen.
bool IsPointerDown();

/// Whether a press at the pointer would land on something of the interface.
bool IsPointerOverInterface();

/// Whether the key went down in this frame.
bool WasKeyPressed(std::string_view name);

/// Gives the keyboard to an input field, or to nobody. The next press anywhere takes it away again.
void SetTypist(const Object* typist);
bool IsTypist(const Object& object);

/// Whether an input field has the keyboard. Shortcuts should then keep quiet.
bool IsTyping();

}  // namespace Input

}  // namespace Engine
