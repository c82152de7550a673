/*
 * Simulates and draws short-lived sprites thrown out by an emitter. Playing an effect emits a
 * burst; then each late update emits what the rate has earned, moves and ages the particles, and
 * removes those whose life is over. Two flags carry the course of a play: one says that it still
 * emits, the other that its end has not been announced. The end comes once neither this emitter
 * nor any below it has anything left to do. Drawing only reads the particles, and applies the pull
 * of an attractor on top of their simulated positions.
 */
#include "engine/render/particles.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/render/painter.h"
#include "engine/scene/pool.h"

namespace Engine {

namespace {

// Caps the particles alive in one emitter, as well as the burst and the rate that data may ask
// for.
constexpr int MostParticles = 1000;

/// The value at `t`, from 0 to 1, of evenly spaced keys.
template <class T>
T Blend(const std::vector<T>& keys, float t) {
    // With 4 keys, t = 0.5 falls at place 1.5, halfway between the second and the third. A single
    // key gives place 0 throughout.
    const float place = t * static_cast<float>(keys.size() - 1);
    const auto before = static_cast<std::size_t>(place);
    // At t = 1 there is no key after the last, so the last is blended with itself.
    return Lerp(keys[before], keys[std::min(before + 1, keys.size() - 1)], place - static_cast<float>(before));
}

}  // namespace

void Spread::Read(Fields& fields, const DataNode& node) {
    Vec2 ends;
    fields.Read(node, ends);
    if (ends.x > ends.y) fields.Error(node, "a range is written [min, max]");
    *this = {ends.x, ends.y};
}

// A fixed value takes nothing from the random sequence.
float Spread::Draw() const { return min == max ? min : Random::Range(min, max); }

// The lists marked `NotEmpty` are picked from or blended without a further check, so that rule
// must stay.
void Particles::Describe(Fields& f) {
    Renderer::Describe(f);
    f("sprites", _sprites, NotEmpty);
    f("colors", _colors, NotEmpty);
    f("burst", _burst, Between(0, MostParticles));
    f("rate", _rate, Between(0, MostParticles));
    f("duration", _duration, NonNegative);
    f("loop", _loop);
    f("area", _area);
    f("lifetime", _lifetime);
    f("direction", _direction);
    f("arc", _arc, Between(0, 360));
    f("speed", _speed);
    f("gravity", _gravity);
    f("drag", _drag, NonNegative);
    f("size", _size);
    f("rotation", _rotation);
    f("faceHeading", _faceHeading);
    f("spin", _spin);
    f("sizeOverLife", _sizeOverLife, NotEmpty);
    f("colorOverLife", _colorOverLife, NotEmpty);
    f("playOnEnable", _playOnEnable);
    f("despawnWhenDone", _despawnWhenDone);
    f("realTime", _realTime);
    f("additive", _additive);
    f("local", _local);
    f("attractor", attractor, Optional);
    // Kept below 1 because `ShownPosition` divides by what remains of the life.
    f("attractAfter", _attractAfter, Between(0, 0.9));
    f("onFirstArrived", onFirstArrived);
    f("onLastArrived", onLastArrived);
    f("onFinished", onFinished);
    // Age is divided by lifetime, in drawing and in the attractor's pull.
    if (_lifetime.min <= 0) f.Error("lifetime", "lifetime must be above 0");
}

void Particles::Draw(Painter& painter) const {
    // Local particles are stored in the object's space and follow it at each draw; the others are
    // stored in the scene's and stay behind when it moves.
    const Affine space = _local ? Owner().DrawTransform() : Affine{};
    painter.SetAdditive(_additive);
    for (const Particle& particle : _particles) {
        if (!particle.sprite) continue;
        const float life = particle.age / particle.lifetime;
        // Size means width, so it is divided by the sprite's own width; the height follows in
        // proportion.
        const float scale = particle.size * Blend(_sizeOverLife, life) / particle.sprite.Size().x;
        const float heading = _faceHeading ? Degrees(std::atan2(particle.velocity.y, particle.velocity.x)) : 0;

        Affine pose = space * Affine::From({}, particle.rotation + heading, {scale, scale});
        // Replaces the origin, since the attractor's position belongs to the scene and not to the
        // emitter's space.
        pose.origin = ShownPosition(particle, space);
        painter.SetTransform(pose);
        painter.Draw(particle.sprite, particle.sprite.Frame(), particle.color * Blend(_colorOverLife, life));
    }
}

void Particles::Play() {
    for (Particles* each : Family()) each->Begin();
}

void Particles::Stop() {
    // The play stays unfinished, so `onFinished` still comes when the last particles are gone.
    for (Particles* each : Family()) each->_isEmitting = each->_isAboutToBegin = false;
}

void Particles::Clear() {
    // Disabling also drops the unfinished mark, which is why no event follows.
    for (Particles* each : Family()) each->OnDisable();
}

void Particles::Restart() {
    Clear();
    Play();
}

bool Particles::IsPlaying() const {
    const std::vector<Ref<Particles>> family = Family();
    return std::any_of(family.begin(), family.end(), [](const Particles* each) {
        return each->_isAboutToBegin || each->_isEmitting || !each->_particles.empty();
    });
}

// Whoever spawns an effect may still be placing it, so the burst waits for the end of the frame's updates.
void Particles::OnEnable() { _isAboutToBegin = _playOnEnable && !_isUnfinished; }

void Particles::OnDisable() {
    _particles.clear();
    _isAboutToBegin = _isEmitting = _isUnfinished = _hasAnyArrived = false;
}

void Particles::OnLateUpdate() {
    if (_isAboutToBegin) Begin();
    // An idle emitter does no work beyond this point.
    if (!_isUnfinished) return;

    const float seconds = _realTime ? Time::RealDelta() : Time::Delta();
    AdvanceEmission(seconds);
    AdvanceParticles(seconds);
    // Checked anew because listeners called while the particles advanced may have cleared it or
    // played it again. `IsPlaying` goes last, as it searches the objects below.
    if (_isUnfinished && !_isEmitting && _particles.empty() && !IsPlaying()) Finish();
}

void Particles::Begin() {
    if (!IsEnabled() || !Owner().IsActive()) return;
    _isAboutToBegin = false;
    _isEmitting = _isUnfinished = true;
    _elapsed = 0;
    Emit(_burst);
}

void Particles::Emit(int count) {
    const Affine birthplace = _local ? Affine{} : Owner().LocalToWorld();
    // Speeds, sizes and gravity grow with the emitter's scale, so an enlarged object gives an
    // enlarged effect.
    const float unit = birthplace.yAxis.Length();
    const auto centred = [](float extent) { return Spread{-extent / 2, extent / 2}.Draw(); };
    // With 990 alive and 30 asked for, only 10 are born; the rest are dropped, not postponed.
    for (count = std::min(count, MostParticles - Count()); count > 0; --count) {
        const Vec2 heading = Vec2{1, 0}.Rotated(_direction + centred(_arc));
        _particles.push_back({.sprite = Random::Pick(_sprites),
                              .color = Random::Pick(_colors),
                              .position = birthplace.Point({centred(_area.x), centred(_area.y)}),
                              .velocity = birthplace.Direction(heading * _speed.Draw()),
                              .unit = unit,
                              .size = _size.Draw() * unit,
                              .rotation = _rotation.Draw(),
                              .spin = _spin.Draw(),
                              .lifetime = _lifetime.Draw()});
    }
}

void Particles::AdvanceEmission(float seconds) {
    if (!_isEmitting) return;
    // Without looping, the last step earns only for the time left. At a rate of 30 and steps of
    // 0.016 s, each adds 0.48: the third reaches 1.44, emits one and keeps 0.44.
    _owed += _rate * (_loop ? seconds : std::min(seconds, _duration - _elapsed));
    const int due = FloorToInt(_owed);
    _owed -= static_cast<float>(due);
    Emit(due);

    _elapsed += seconds;
    if (_elapsed < _duration) return;
    _isEmitting = _loop;
    _elapsed = 0;
    // Looping repeats the burst after each `duration`. A duration of 0 would otherwise burst at
    // every update.
    if (_loop && _duration > 0) Emit(_burst);
}

void Particles::AdvanceParticles(float seconds) {
    // An exponential slows equally at any frame rate: a drag of 2 leaves about 13.5% of the speed
    // after a second, however many steps it took.
    const float slowing = std::exp(-_drag * seconds);
    for (Particle& particle : _particles) {
        particle.velocity = (particle.velocity + _gravity * (particle.unit * seconds)) * slowing;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
        particle.age += seconds;
    }

    const auto ended =
        std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (ended == 0 || !attractor) return;
    // The flag is set before the event is raised, so only the first arrival of a flight raises it.
    if (!std::exchange(_hasAnyArrived, true)) onFirstArrived.Raise();
    // The flight goes on while particles remain or the rate will bring more. An emitter that only
    // bursts ends a flight whenever it runs empty.
    if (!_particles.empty() || (_isEmitting && _rate > 0)) return;
    _hasAnyArrived = false;
    onLastArrived.Raise();
}

void Particles::Finish() {
    // Cleared before the event, so that finding it set afterwards means a listener has started a
    // new play.
    _isUnfinished = false;
    onFinished.Raise();
    // A listener may have played it again.
    if (_despawnWhenDone && !_isUnfinished) Pool::Despawn(Owner());
}

Vec2 Particles::ShownPosition(const Particle& particle, const Affine& space) const {
    const Vec2 free = space.Point(particle.position);
    if (!attractor) return free;
    // With a start at 0.25, a particle at 0.625 of its life has a pull of 0.5, squared to 0.25: it
    // leaves its path gently and arrives at full pull.
    const float pull = Clamp01((particle.age / particle.lifetime - _attractAfter) / (1 - _attractAfter));
    return Lerp(free, attractor->Position(), pull * pull);
}

std::vector<Ref<Particles>> Particles::Family() const { return Owner().GetAllInChildren<Particles>(); }

}  // namespace Engine
