/*
 * Makes the render components known to the type registry, and some of their methods callable as
 * operations under a "Type.Method" name.
 */
#include "engine/data/types.h"
#include "engine/render/camera.h"
#include "engine/render/lines.h"
#include "engine/render/particles.h"
#include "engine/render/puppet.h"

namespace Engine {

void RegisterRender(Types& types) {
    // The game's components ask for the main camera as they wake.
    types.Add<Camera>().Order(-1000);
    types.Add<LineRenderer>();
    types.Add<Particles>();
    types.Add<Puppet>();
    types.Add<RenderGroup>();
    types.Add<SpriteRenderer>();
    types.Add<TrailRenderer>();

    types.Operation("Particles.Play", &Particles::Play);
    types.Operation("Particles.Restart", &Particles::Restart);
    types.Operation("Particles.Stop", &Particles::Stop);
    // The method is virtual, so a call through this pointer on a Puppet runs Puppet::SetSprite(),
    // which reassembles the pieces too.
    types.Operation("SpriteRenderer.SetSprite", &SpriteRenderer::SetSprite);
    types.Operation("TrailRenderer.Clear", &TrailRenderer::Clear);
}

}  // namespace Engine
