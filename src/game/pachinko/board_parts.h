#pragma once

#include <vector>

#include "engine/physics/contact_listener.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/tweens/ease.h"
#include "engine/tweens/tween.h"
#include "framework/korvane.h"

namespace Engine {
class Body;
class SpriteRenderer;
}  // namespace Engine

namespace Korvane {

class PlaySound;

/// A peg or bumper that swells and sounds when something hits it.
class Bouncer final : public Component, public ContactListener {
public:
    void Describe(Fields& f) override;

private:
    void OnCollisionBegin(const Collision& collision) override;

    Ref<SceneObject> _artRoot;
    Ref<PlaySound> _playSound;
};

/// Travels along `path` (world points) in `duration` seconds with `ease`, rests `wait` seconds, and comes back the same
/// way, for ever. It starts on the first point each time it is enabled. Beside a kinematic `Body` it moves that body,
/// so that it carries and pushes what it meets.
class MovingPlatform final : public Component {
public:
    void Describe(Fields& f) override;

private:
    void OnEnable() override;
    void OnDisable() override { _run.Kill(); }
    void Run(float delay);

    std::vector<Vec2> _path;
    float _duration = 1;
    float _wait = 0;
    Ease _ease = Ease::InOutSine;

    Ref<Body> _body;
    Tween _run;
};

/// Shows one of two sprites by a flag.
class BoolSwapSprite final : public Component {
public:
    void Describe(Fields& f) override;

    void Set(bool value);

private:
    Ref<SpriteRenderer> _spriteRenderer;
    Sprite _true;
    Sprite _false;
};

}  // namespace Korvane
