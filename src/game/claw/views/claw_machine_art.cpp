/*
 * Copies the level's background colour to the renderer on enabling; without a level manager or a
 * level, the renderer keeps the colour it has.
 */
#include "game/claw/views/claw_machine_art.h"

#include "engine/data/fields.h"
#include "engine/render/sprite_renderer.h"
#include "framework/tools/singleton.h"
#include "game/run/level_manager.h"

namespace Korvane {

void ClawMachineArt::Describe(Fields& f) { f("background", _background); }

void ClawMachineArt::OnEnable() {
    const Ref<LevelManager> levels = Singleton::Get<LevelManager>();
    if (levels && levels->Level) _background->color = levels->Level->ClawmachineBackgroundColor;
}

}  // namespace Korvane
