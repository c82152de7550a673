#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "framework/tools/timer.h"

namespace Engine {
class SpriteRenderer;
}

namespace Korvane {

class ParallaxController;

/// One piece of an endless strip of scenery, with its pivot halfway across its sprite.
///
/// It moves right at `moveSpeed` times its controller's speed, so one of the two is negative. On reaching the middle of
/// the world it puts a copy right behind itself, and once it has left the screen it is destroyed. The copies come last
/// among their siblings: give each strip an `order` of its own.
class Parallax final : public Component {
public:
    void Describe(Fields& f) override;

    /// Shows the piece and hands it to `controller`.
    void Initialize(Ref<ParallaxController> controller);
    /// The piece of which its successor is a copy.
    void SetPrefab(Ref<Parallax> prefab) { _prefab = prefab; }

    void Move(float speed);

private:
    void OnEnable() override;

    void Spawn();
    void OnTimerComplete();
    bool CheckOutOfScreen() const;
    Vec2 HalfWidth() const;

    Ref<SpriteRenderer> _renderer;
    float _moveSpeed = 0;
    Ref<ParallaxController> _controller;
    bool _spawnedNext = false;
    Ref<Parallax> _prefab;
    Timer _timer;
};

/// Scrolls strips of scenery. The pieces listed in `parallaxs` are hidden when it wakes, and serve as patterns.
class ParallaxController final : public Component {
public:
    void Describe(Fields& f) override;

    void Move(float speed) { _move = speed; }
    void Stop() { _move = 0; }

    void Add(Ref<Parallax> piece) { _parallaxs.push_back(piece); }
    void Remove(Ref<Parallax> piece);

private:
    void OnWake() override;
    void OnUpdate() override;

    std::vector<Ref<Parallax>> _parallaxs;
    float _move = 0;
};

}  // namespace Korvane
