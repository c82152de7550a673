/*
 * Turns the frame's input events into press, drag and wheel calls on the components under the
 * pointer. One router holds a touch from frame to frame: the object that was hit, the one that
 * takes the press, and the handlers picked for the press and for the drag. A down fills these in,
 * a move may turn the press into a drag, and an up or cancel empties them. Wheel events leave them
 * alone and climb from whatever lies under the pointer at that moment.
 */
#include "engine/ui/pointer.h"

#include "engine/core/check.h"
#include "engine/core/per_game.h"
#include "engine/data/fields.h"
#include "engine/platform/input.h"
#include "engine/ui/inspection.h"

namespace Engine {

namespace {

/// How far a press may wander, in canvas pixels, and still be a tap.
constexpr float DragThreshold = 20;

template <class Handler>
using Handlers = std::vector<Ref<Handler>>;

template <class Handler>
Handlers<Handler> LiveHandlers(const SceneObject& object) {
    Handlers<Handler> handlers = object.GetAll<Handler>();
    std::erase_if(handlers, [](const Ref<Handler>& handler) { return !handler.template As<Component>()->IsLive(); });
    return handlers;
}

template <class Handler>
void Send(const Handlers<Handler>& handlers, void (Handler::*method)(const PointerEvent&), const PointerEvent& event) {
    for (const Ref<Handler>& handler : handlers) {
        // The reference is tested right before its call, so a handler whose reference has become
        // empty during the earlier calls is skipped.
        if (handler) Guarded(*handler, [&] { (*handler.*method)(event); });
    }
}

/// Follows one touch from its down to its up.
class PointerRouter {
public:
    void Route(const InputEvent& input) {
        using enum InputEvent::Kind;
        _event.position = input.position;
        switch (input.kind) {
        case PointerDown: return Down();
        case PointerMove: return Move();
        case PointerUp: return Up(false);
        case PointerCancel: return Up(true);
        case Wheel: return Turn(input.notches);
        case Key:
        case Text: return;
        }
    }

private:
    void Down() {
        // A touch still running when another comes down is ended as cancelled, so its handlers get
        // their up and end calls before the state is replaced.
        Up(true);
        Input::SetTypist(nullptr);
        _event.pressPosition = _event.position;
        _touched = Interface::HitAt(_event.position);
        if (IsTouchUsedUp()) return;
        _pressed = Interface::PressTarget(_touched);
        if (!_pressed) return;
        _isOverPressed = true;
        _pressHandlers = LiveHandlers<PressHandler>(*_pressed);
        Send(_pressHandlers, &PressHandler::OnPointerDown, _event);
    }

    bool IsTouchUsedUp() const {
        bool isUsedUp = false;
        for (SceneObject* object = _touched; object; object = object->Parent()) {
            // `|=` does not cut the climb short, so every live drag handler from the touched
            // object upwards hears of the touch, even after one has used it up.
            for (const Ref<DragHandler>& handler : LiveHandlers<DragHandler>(*object)) isUsedUp |= handler->OnTouch();
        }
        return isUsedUp;
    }

    void Move() {
        const Vec2 travel = _event.position - _event.pressPosition;
        // Travel of (12, 16) is exactly 20 long and starts a drag. If no object takes it, each
        // later move asks again.
        if (_dragHandlers.empty() && travel.Length() >= DragThreshold) BeginDrag(travel);
        Send(_dragHandlers, &DragHandler::OnDrag, _event);
        if (!_pressed || _isOverPressed == IsOverPressed()) return;
        _isOverPressed = !_isOverPressed;
        Send(_pressHandlers, _isOverPressed ? &PressHandler::OnPointerReturn : &PressHandler::OnPointerExit, _event);
    }

    void BeginDrag(Vec2 travel) {
        for (SceneObject* object = _touched; object; object = object->Parent()) {
            const Handlers<DragHandler> handlers = LiveHandlers<DragHandler>(*object);
            const auto takesIt = [&](const Ref<DragHandler>& handler) { return handler->TakesDrag(travel); };
            if (handlers.empty() || !std::all_of(handlers.begin(), handlers.end(), takesIt)) continue;
            // An object that is both pressed and dragged, such as a slider, keeps its press and
            // can still be clicked.
            if (_pressed != object) Release(true);
            _dragHandlers = handlers;
            return Send(_dragHandlers, &DragHandler::OnBeginDrag, _event);
        }
    }

    void Up(bool isCancelled) {
        Release(isCancelled);
        Send(std::exchange(_dragHandlers, {}), &DragHandler::OnEndDrag,
             {_event.position, _event.pressPosition, isCancelled});
        _touched = nullptr;
    }

    void Release(bool isCancelled) {
        // Worked out first, because `IsOverPressed` needs `_pressed`, which is cleared before any
        // handler runs.
        const bool isClick = !isCancelled && IsOverPressed();
        const Handlers<PressHandler> handlers = std::exchange(_pressHandlers, {});
        _pressed = nullptr;
        Send(handlers, &PressHandler::OnPointerUp, {_event.position, _event.pressPosition, isCancelled});
        if (isClick) Send(handlers, &PressHandler::OnClick, _event);
    }

    bool IsOverPressed() const {
        return _pressed && Interface::PressTarget(Interface::HitAt(_event.position)) == _pressed;
    }

    void Turn(Vec2 notches) const {
        bool isTaken = false;
        // The climb ends after the object where a handler took the wheel; the others on that same
        // object are still asked.
        for (SceneObject* object = Interface::HitAt(_event.position); object && !isTaken; object = object->Parent()) {
            for (const Ref<WheelHandler>& handler : LiveHandlers<WheelHandler>(*object)) {
                Guarded(*handler, [&] { isTaken |= handler->OnWheel(notches); });
            }
        }
    }

    PointerEvent _event;
    Ref<SceneObject> _touched;
    Ref<SceneObject> _pressed;
    bool _isOverPressed = false;
    Handlers<PressHandler> _pressHandlers;
    Handlers<DragHandler> _dragHandlers;
};

}  // namespace

void TouchArea::Describe(Fields& f) { f("margin", margin); }

void RoutePointerEvents() {
    for (const InputEvent& event : Input::Events()) PerGame<PointerRouter>().Route(event);
}

}  // namespace Engine
