/*
 * Makes the behaviours known to the type registry: Add takes the class, and Operation publishes a
 * method under a name made of class and method.
 */
#include "engine/data/types.h"
#include "framework/behaviours/decorations.h"
#include "framework/behaviours/flash_on_hit_2d.h"
#include "framework/behaviours/lifetimes.h"
#include "framework/behaviours/on_disable.h"
#include "framework/behaviours/parallax.h"
#include "framework/behaviours/play_animation.h"
#include "framework/behaviours/play_tweens_on_enable.h"

namespace Korvane {

void RegisterBehaviours(Types& types) {
    types.Add<FlashOnHit2D>();
    // The cast selects the `Flash` that takes no arguments, whatever other overloads there are.
    types.Operation("FlashOnHit2D.Flash", static_cast<void (FlashOnHit2D::*)()>(&FlashOnHit2D::Flash));

    types.Add<Parallax>();
    types.Add<ParallaxController>();

    types.Add<TimedDespawn>();
    types.Add<DDOL>().Order(-20);
    types.Add<ActivateAfterDelay>();
    types.Add<DeactivateAfterTime>();

    types.Add<TrailPoolingHelper>();
    types.Add<RebindOnDisable>();
    types.Add<DeactivateOnDisable>();
    types.Add<SetScaleOnDisable>();
    types.Add<SetTextColorOnDisable>();

    types.Add<PlayAnimation>();
    types.Add<PlayAnimationOnEnable>();
    // The name is a plain string, so renaming the C++ method leaves it as it is.
    types.Operation("PlayAnimation.Play", &PlayAnimation::Play);
    types.Add<PlayTweensOnEnable>();

    types.Add<Rotate>();
    types.Add<LineRenderLinks>();
    types.Add<StartWithRandomColor>();
}

}  // namespace Korvane
