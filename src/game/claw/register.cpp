/*
 * Adds the types of the claw machine to `Types` and binds names to four of their methods.
 * `RegisterClaw` is the entry point; the three helpers above it only split the list into steps,
 * items and tank parts, and are local to this source file.
 */
#include "engine/data/types.h"
#include "game/claw/category_so.h"
#include "game/claw/claw.h"
#include "game/claw/claw_manager.h"
#include "game/claw/claw_parts.h"
#include "game/claw/claw_sequences.h"
#include "game/claw/claw_spawner.h"
#include "game/claw/clawmachine_minigame.h"
#include "game/claw/item_capsule.h"
#include "game/claw/item_manager.h"
#include "game/claw/items_handler.h"
#include "game/claw/mox_item.h"
#include "game/claw/pipe.h"
#include "game/claw/tank/magnet.h"
#include "game/claw/tank/platform.h"
#include "game/claw/tank/tank_shape_handler.h"
#include "game/claw/tank/tank_zones.h"
#include "game/claw/tank/water.h"
#include "game/claw/views/claw_machine_art.h"
#include "game/claw/views/claw_trolley.h"
#include "game/claw/views/item_popup_spawner.h"

namespace Korvane {

namespace {

// Steps are listed by hand: deriving a class from `ISequence` does not add it, so a new step needs
// its own line here.
void RegisterSteps(Types& types) {
    types.Add<Sequencers::ClawSequencer>();
    types.Add<Sequencers::Close>();
    types.Add<Sequencers::DeactivateColliders>();
    types.Add<Sequencers::HorizontalControll>();
    types.Add<Sequencers::LoosenUpRope>();
    types.Add<Sequencers::MoveDown>();
    types.Add<Sequencers::MoveToPoint>();
    types.Add<Sequencers::MoveUp>();
    types.Add<Sequencers::Open>();
    types.Add<Sequencers::PlayClawSound>();
    types.Add<Sequencers::SetActive>();
    types.Add<Sequencers::StiffenRope>();
    types.Add<Sequencers::Wait>();
}

void RegisterItems(Types& types) {
    types.Add<CategorySO>();
    types.Add<ItemCapsule>();
    // `ItemManager` and `ClawManager` are the two types here with an explicit `Order`, -5 and -1.
    types.Add<ItemManager>().Order(-5);
    types.Add<ItemPopupSpawner>();
    types.Add<ItemsHandler>();
    types.Add<MoxItem>();
}

// The list goes by type, not by header: `tank_zones.h` alone accounts for four of these lines.
void RegisterTank(Types& types) {
    types.Add<ActivateOnEnter>();
    types.Add<BlockerHandler>();
    types.Add<CreditCard>();
    types.Add<ItemDespawner>();
    types.Add<Magnet>();
    types.Add<Platform>();
    types.Add<TankShapeHandler>();
    types.Add<TankShapeSO>();
    types.Add<Water>();
    // The compiler does not check the string against the method, so renaming one leaves the other
    // as it was.
    types.Operation("Water.FillUp", &Water::FillUp);
    types.Operation("Water.FillDown", &Water::FillDown);
}

}  // namespace

void RegisterClaw(Types& types) {
    types.Add<Claw>();
    types.Add<ClawMachineArt>();
    types.Add<ClawmachineMinigame>();
    types.Add<ClawManager>().Order(-1);
    types.Add<Claws>();
    types.Operation("Claws.Close", &Claws::Close);
    types.Operation("Claws.Open", &Claws::Open);
    types.Add<ClawSpawner>();
    types.Add<ClawTrigger>();
    types.Add<ClawTrolley>();
    types.Add<Pipe>();
    types.Add<Rope>();
    RegisterSteps(types);
    RegisterItems(types);
    RegisterTank(types);
}

}  // namespace Korvane
