#include "game/run/level.h"

#include "engine/data/fields.h"
#include "engine/render/particles.h"

namespace Korvane {

void Level::Describe(Fields& f) {
    f("ClawmachineBackgroundColor", ClawmachineBackgroundColor);
    f("Icon", Icon, Required);
    f("UIVersion", UIVersion, Template);
    f("windVFX", _windVFX);
}

Routine Level::Travel(float travelDuration, [[maybe_unused]] float speed) {
    // The room runs this routine, and may outlive the scenery.
    const Ref<Level> self = this;
    _windVFX->Play();
    co_await Seconds(travelDuration);
    if (!self) co_return;
    _windVFX->Stop();
}

}  // namespace Korvane
