/*
 * Scrolls the scenery and plays its wind for a set time, or until a caller ends the walk through
 * StopTravel.
 */
#include "game/run/level.h"

#include "engine/data/fields.h"
#include "engine/render/particles.h"
#include "framework/behaviours/parallax.h"
#include "game/home/level_view.h"

namespace Korvane {

void Level::Describe(Fields& f) {
    f("controller", _controller);
    f("ClawmachineBackgroundColor", ClawmachineBackgroundColor);
    f("SelectableLevel", SelectableLevel, Template, Required);
    f("Icon", Icon, Required);
    f("UIVersion", UIVersion, Template);
    f("windVFX", _windVFX);
}

Routine Level::Travel(float travelDuration, float speed) {
    // The room runs this routine, and may outlive the scenery.
    const Ref<Level> self = this;
    _controller->Move(speed);
    _windVFX->Play();
    co_await Seconds(travelDuration);
    if (self) StopTravel();
}

// This does not end the wait inside Travel. A routine left running calls it again when its time is
// up.
void Level::StopTravel() {
    _windVFX->Stop();
    _controller->Stop();
}

}  // namespace Korvane
