/*
 * Takes only x from the hoist's drawn position at each late update, keeping its own height.
 */
#include "game/claw/views/claw_trolley.h"

#include "engine/data/fields.h"
#include "engine/physics/body.h"

namespace Korvane {

void ClawTrolley::Describe(Fields& f) { f("hoist", _hoist); }

void ClawTrolley::OnLateUpdate() { Owner().SetPosition({_hoist->DrawnPosition().x, Owner().Position().y}); }

}  // namespace Korvane
