/*
 * Queues input as it is posted and hands it out frame by frame. The post functions append to
 * `posted`, `BeginFrame` moves events from there to `events`, and the queries read only what has
 * been handed out. Position and button therefore stay the same throughout a frame, whatever is
 * posted meanwhile.
 */
#include "engine/platform/input.h"

#include <deque>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/per_game.h"
#include "engine/ui/inspection.h"

namespace Engine::Input {

namespace {

using Kind = InputEvent::Kind;

struct State {
    std::deque<InputEvent> posted;
    // Where the newest posted event left the pointer; `position` catches up in `BeginFrame`.
    Vec2 postedPosition;
    std::vector<InputEvent> events;
    Vec2 position;
    bool isDown = false;
    Ref<const Object> typist;
};

void Post(Kind kind, Vec2 notches = {}, std::string text = {}) {
    State& state = PerGame<State>();
    // Events that bring no position of their own, such as a wheel turn, take the last one posted.
    state.posted.push_back({kind, state.postedPosition, notches, std::move(text)});
}

void PostAt(Kind kind, Vec2 position) {
    PerGame<State>().postedPosition = position;
    Post(kind);
}

}  // namespace

void PostPointerDown(Vec2 position) { PostAt(Kind::PointerDown, position); }
void PostPointerMove(Vec2 position) { PostAt(Kind::PointerMove, position); }
void PostPointerUp() { Post(Kind::PointerUp); }
void PostPointerCancel() { Post(Kind::PointerCancel); }
void PostWheel(Vec2 notches) { Post(Kind::Wheel, notches); }
void PostKey(std::string name) { Post(Kind::Key, {}, std::move(name)); }
void PostText(std::string text) { Post(Kind::Text, {}, std::move(text)); }

void BeginFrame() {
    State& state = PerGame<State>();
    state.events.clear();
    bool wentDown = false;
    for (; !state.posted.empty(); state.posted.pop_front()) {
        InputEvent& event = state.posted.front();
        const bool lifts = event.kind == Kind::PointerUp || event.kind == Kind::PointerCancel;
        // A press and its release never share a frame, or `IsPointerDown` would miss a quick
        // click. Down, Up, Down gives Down in this frame and Up, Down in the next; leaving the
        // loop here keeps the release queued.
        if (lifts && wentDown) break;
        if (lifts) state.isDown = false;
        if (event.kind == Kind::PointerDown) state.isDown = wentDown = true;
        state.position = event.position;

        // A fast mouse reports many moves a frame, and only the last of a run matters.
        const bool followsMove = !state.events.empty() && state.events.back().kind == Kind::PointerMove;
        // Only neighbouring moves merge, so the order among other events survives: move, move,
        // key, move becomes move, key, move.
        if (event.kind == Kind::PointerMove && followsMove) state.events.pop_back();
        state.events.push_back(std::move(event));
    }
}

// The span holds until the next `BeginFrame`, which refills the vector behind it.
std::span<const InputEvent> Events() { return PerGame<State>().events; }
Vec2 PointerPosition() { return PerGame<State>().position; }
bool IsPointerDown() { return PerGame<State>().isDown; }
bool IsPointerOverInterface() { return Interface::HitAt(PointerPosition()) != nullptr; }

bool WasKeyPressed(std::string_view name) {
    const std::span<const InputEvent> events = Events();
    return std::any_of(events.begin(), events.end(),
                       [&](const auto& event) { return event.kind == Kind::Key && event.text == name; });
}

void SetTypist(const Object* typist) { PerGame<State>().typist = typist; }
bool IsTypist(const Object& object) { return PerGame<State>().typist == &object; }
bool IsTyping() { return PerGame<State>().typist != nullptr; }

}  // namespace Engine::Input
