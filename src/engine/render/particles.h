#pragma once

#include <vector>

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace Engine {

struct DataNode;

/// A number drawn anew for each particle: `[min, max]`, or one number for both.
struct Spread {
    void Read(Fields& fields, const DataNode& node);
    float Draw() const;

    float min = 0;
    float max = 0;
};

/// Sprays sprites, in the world or on a canvas. Lengths are in the object's own units (metres, or canvas pixels), and
/// every pair below is a range to draw from.
///
///     Particles:
///       sprites: [vfx/star, vfx/spark] # one is picked for each particle, as with `colors`
///       colors: ["#ffc83d", "#fff6e6"]
///       burst: 12                      # at once, at each play
///       rate: 30                       # a second, for `duration` seconds or, with `loop: true`, until stopped
///       duration: 0.2
///       area: [1, 0]                   # the box in which they are born
///       lifetime: [0.4, 0.7]
///       direction: 90                  # degrees; they leave within `arc` degrees around it
///       arc: 360
///       speed: [2, 5]
///       gravity: [0, -9]
///       drag: 2                        # how fast they slow down, a second
///       size: [0.2, 0.3]               # their width
///       rotation: [0, 360]             # added to their heading with `faceHeading: true`
///       spin: [-180, 180]
///       sizeOverLife: [0.5, 1, 1, 0]   # factors, evenly spaced from birth to death
///       colorOverLife: ["#ffffff", "#ffffff", "#ffffff00"]
///
/// Switches: `playOnEnable` (on unless set), `despawnWhenDone`, `realTime`, `additive`, and `local`, with which the
/// particles move with the object. Given an `attractor`, each particle turns towards it after `attractAfter` of its
/// life and arrives as it dies. Playing, stopping and clearing reach the particles on the objects below too.
class Particles final : public Renderer {
public:
    void Describe(Fields& f) override;
    void Draw(Painter& painter) const override;

    /// Starts emitting from the beginning. The particles under way go on.
    void Play();

    /// Stops emitting. The particles under way go on.
    void Stop();

    /// Stops emitting and removes the particles under way, with no event.
    void Clear();

    void Restart();

    /// Whether it, or one below it, is emitting or has particles under way.
    bool IsPlaying() const;

    /// How long it emits for, in seconds.
    float Duration() const { return _duration; }

    int Count() const { return static_cast<int>(_particles.size()); }

    Ref<SceneObject> attractor;

    /// The first and the last particle of an unbroken flight have reached the attractor.
    Event<> onFirstArrived;
    Event<> onLastArrived;

    /// It has stopped playing, by itself or after `Stop`.
    Event<> onFinished;

private:
    struct Particle {
        Sprite sprite;
        Color color;
        Vec2 position;
        Vec2 velocity;
        /// Scene units to one of the emitter's, at its birth.
        float unit;
        float size;
        float rotation;
        float spin;
        float lifetime;
        float age = 0;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

    void Begin();
    void Emit(int count);
    void AdvanceEmission(float seconds);
    void AdvanceParticles(float seconds);
    void Finish();
    Vec2 ShownPosition(const Particle& particle, const Affine& space) const;
    std::vector<Ref<Particles>> Family() const;

    std::vector<Sprite> _sprites;
    std::vector<Color> _colors{Color{}};
    int _burst = 0;
    float _rate = 0;
    float _duration = 0;
    Vec2 _area;
    Spread _lifetime{1, 1};
    float _direction = 90;
    float _arc = 360;
    Spread _speed;
    Vec2 _gravity;
    float _drag = 0;
    Spread _size{1, 1};
    Spread _rotation;
    Spread _spin;
    std::vector<float> _sizeOverLife{1};
    std::vector<Color> _colorOverLife{Color{}};
    float _attractAfter = 0.25f;
    bool _loop = false;
    bool _faceHeading = false;
    bool _playOnEnable = true;
    bool _despawnWhenDone = false;
    bool _realTime = false;
    bool _additive = false;
    bool _local = false;

    std::vector<Particle> _particles;
    float _elapsed = 0;
    /// The part of a particle that the rate has earned and not yet emitted.
    float _owed = 0;
    bool _isAboutToBegin = false;
    bool _isEmitting = false;
    bool _isUnfinished = false;
    bool _hasAnyArrived = false;
};

}  // namespace Engine
