/*
 * Lists the labels and controls that the interface counts as visible, each with its path, text and
 * box. Both kinds start from `Entry` and then add the fields of their own, so the common part
 * stays alike.
 */
#include "app/sight/paths.h"
#include "app/sight/reports.h"
#include "engine/ui/control.h"
#include "engine/ui/inspection.h"

namespace Playtest {

using namespace Engine;

namespace {

Json Entry(const SceneObject& object, const std::string& text, const Rect& rect) {
    // The engine's y counts upwards, so the top left corner is the smallest x with the largest y.
    // In a canvas 1000 high, a rect from (10, 700) to (110, 750) gives 10, 250, 100, 50.
    const Vec2 corner = Flip({rect.min.x, rect.max.y});
    Json box = Json::Array();
    for (const float number : {corner.x, corner.y, rect.Size().x, rect.Size().y}) box.Add(RoundToInt(number));
    return Json::Object({{"path", PathOf(object)}, {"text", text}, {"rect", box}});
}

}  // namespace

Json UiReport() {
    Json labels = Json::Array();
    for (const Interface::VisibleLabel& label : Interface::VisibleLabels()) {
        labels.Add(Entry(*label.object, label.text, label.rect)
                       .Set("clipped", label.isClipped)
                       .Set("size", RoundToInt(label.size)));
    }
    Json buttons = Json::Array();
    for (const Interface::VisibleControl& button : Interface::VisibleControls()) {
        buttons.Add(Entry(button.control->Owner(), button.text, button.rect)
                        .Set("interactable", button.isInteractable)
                        .Set("reachable", button.isReachable));
    }
    return Json::Object({{"labels", labels}, {"buttons", buttons}});
}

}  // namespace Playtest
