#pragma once

#include "engine/physics/contact_listener.h"
#include "engine/physics/layers.h"
#include "engine/scene/component.h"
#include "framework/korvane.h"

namespace Korvane {

class PlaySound;

/// Plays `sfx` when its object runs into something on one of the layers of `mask`, at most once in `timeDelay` seconds.
class PlaySoundOnHit2D final : public Component, public ContactListener {
public:
    void Describe(Fields& f) override;

private:
    void OnUpdate() override;
    void OnCollisionBegin(const Collision& collision) override;

    LayerMask _mask;
    Ref<PlaySound> _sfx;
    float _timeDelay = 0;
    float _delay = 0;
};

}  // namespace Korvane
