/*
 * Turns collider components into Box2D fixtures and keeps them fitted to the scene. `Rehome` drops
 * the fixtures and looks for the nearest enabled `Body`; `Refit` later builds them on that body,
 * or on a stand of the collider's own. `_isStale` links the two: enabling, moving and reparenting
 * raise it, and `Refit` works only while it is up. Subclasses supply their shapes through
 * `Pieces`, and the base class maps them, creates the fixtures and destroys them.
 */
#include "engine/physics/collider.h"

#include <fmt/core.h>

#include "engine/core/per_game.h"
#include "engine/data/fields.h"
#include "engine/physics/body.h"
#include "engine/physics/contact_listener.h"
#include "engine/physics/physics_world.h"

namespace Engine {

namespace {

// Exact on purpose: `ShapeToBody` repeats its result to the bit while the local poses are
// unchanged.
bool IsSame(const Affine& a, const Affine& b) {
    return a.xAxis == b.xAxis && a.yAxis == b.yAxis && a.origin == b.origin;
}

/// Filled in by hand: `b2PolygonShape::Set` would build the hull again, and asserts where it disagrees.
b2PolygonShape ToPolygon(const std::vector<Vec2>& hull) {
    b2PolygonShape polygon;
    polygon.m_count = static_cast<int>(std::min(hull.size(), ConvexShape::MaxPoints));
    for (int i = 0; i < polygon.m_count; ++i) {
        const Vec2 along = (hull[(i + 1) % polygon.m_count] - hull[i]).Normalized();
        polygon.m_vertices[i] = ToBox2d(hull[i]);
        // For points in anticlockwise order this faces outwards: a bottom edge along (1, 0) gets
        // the normal (0, -1).
        polygon.m_normals[i] = {along.y, -along.x};
        polygon.m_centroid += ToBox2d(hull[i] / polygon.m_count);
    }
    return polygon;
}

}  // namespace

void Collider::Describe(Fields& f) {
    f("layer", _layer);
    f("trigger", _isTrigger);
    f("friction", _friction, NonNegative);
    f("bounce", _bounce, Between(0, 2));
    f("offset", _offset);
}

void Collider::SetLayer(PhysicsLayer layer) {
    // The layer's bits are copied into the fixtures when they are made, so a new layer needs new
    // fixtures.
    if (std::exchange(_layer, layer) != layer) Rehome();
}

Rect Collider::Bounds() const {
    const Affine toWorld = Owner().LocalToWorld() * Affine{.origin = _offset};
    std::optional<Rect> bounds;
    for (const ConvexShape& piece : Pieces()) {
        const Rect own = piece.Mapped(toWorld).Bounds();
        bounds = bounds ? bounds->Union(own) : own;
    }
    // Without any pieces, an empty rectangle where the offset puts the collider.
    return bounds.value_or(Rect{toWorld.origin, toWorld.origin});
}

void Collider::OnEnable() {
    Owner().WatchPose();
    _serial = PerGame<PhysicsWorld>().Add(*this);
    Rehome();
}

void Collider::OnDisable() {
    DestroyFixtures();
    PerGame<PhysicsWorld>().Remove(*this);
}

SceneObject* Collider::BodyObject() const { return _body ? &_body->Owner() : nullptr; }

void Collider::Rehome() {
    // Comes before `_body` changes, since the old body's mass must be refreshed once the fixtures
    // are gone.
    DestroyFixtures();
    _isStale = true;
    // No real count is 0, as the owner holds at least this collider, so `Listeners` searches again
    // even if the new body has as many components as the old.
    _componentsSearched = 0;
    _body = nullptr;
    for (const SceneObject* object = &Owner(); object && !_body; object = object->Parent()) {
        const Ref<Body> body = object->Get<Body>();
        // A disabled body is passed over, and the search goes on to the parents.
        if (body && body->IsEnabled()) _body = body;
    }
}

void Collider::Refit() {
    // While the body has no handle, `_isStale` stays up and a later call tries again.
    if (!_isStale || (_body && !_body->_handle)) return;
    _isStale = false;
    // Reading the pose is what lets the next change be reported.
    Owner().LocalToWorld();

    const Affine toBody = ShapeToBody();
    // A collider carried along by its body gets the same map and keeps its fixtures. The new map
    // is stored in any case, as `CreateFixtures` shapes the pieces with it. Destroying also takes
    // the stand away, so it has to come before a stand is made.
    if (!IsSame(std::exchange(_fittedWith, toBody), toBody)) DestroyFixtures();
    if (!_body) {
        if (!_stand) _stand = PerGame<PhysicsWorld>().AddStand();
        // The stand takes the object's position and angle, so moving or turning a collider without
        // a body needs no new fixtures; only a change of scale does.
        PlaceAt(*_stand, Owner());
    }
    if (_fixtures.empty()) CreateFixtures(_body ? *_body->_handle : *_stand);
}

// Made of local poses alone, so that it stays exactly the same while the body moves.
Affine Collider::ShapeToBody() const {
    const SceneObject* host = _body ? BodyObject() : &Owner();
    Affine map{.origin = _offset};
    // Stops short of the host, whose own position and angle the Box2D body already carries.
    for (const SceneObject* object = &Owner(); object != host; object = object->Parent())
        map = object->LocalToParent() * map;
    const Vec2 scale = host->WorldScale();
    // A Box2D body has no scale, so the host's goes into the shape: an offset of (1, 0) on a host
    // scaled by 2 ends at (2, 0).
    return Affine{{scale.x, 0}, {0, scale.y}} * map;
}

void Collider::CreateFixtures(b2Body& host) {
    b2FixtureDef definition;
    definition.userData.pointer = reinterpret_cast<uintptr_t>(this);
    definition.friction = _friction;
    definition.restitution = _bounce;
    definition.isSensor = _isTrigger;
    definition.filter.categoryBits = _layer.Bit();
    // The overlaps of triggers are found by `ContactTracker`, so Box2D need not pair them with anything.
    definition.filter.maskBits = _isTrigger ? 0 : PerGame<PhysicsSettings>().LayersMeeting(_layer).bits;

    for (const ConvexShape& piece : Pieces()) {
        const ConvexShape shape = piece.Mapped(_fittedWith);
        const b2CircleShape circle = ToCircle(shape.center, shape.radius);
        const b2PolygonShape polygon = ToPolygon(shape.points);
        // A piece without points is a circle. Box2D clones the shape it is given, so these locals
        // may go at the end of the round.
        definition.shape = shape.points.empty() ? static_cast<const b2Shape*>(&circle) : &polygon;
        _fixtures.push_back(host.CreateFixture(&definition));
    }
    // A sleeping host would otherwise not react to its new shape.
    host.SetAwake(true);
    if (_body) _body->RefreshMass();
}

void Collider::DestroyFixtures() {
    for (b2Fixture* fixture : _fixtures) fixture->GetBody()->DestroyFixture(fixture);
    // The mass is taken from the fixtures that the body has left, so this follows their
    // destruction. The list is cleared afterwards because it tells whether there was anything to
    // destroy.
    if (_body && !_fixtures.empty()) _body->RefreshMass();
    _fixtures.clear();
    if (b2Body* stand = std::exchange(_stand, nullptr)) stand->GetWorld()->DestroyBody(stand);
}

const std::vector<Collider::Listener>& Collider::Listeners() {
    // A body on the collider's own object gives a null second entry, so that its components are
    // not listed twice.
    const SceneObject* const objects[] = {&Owner(), BodyObject() == &Owner() ? nullptr : BodyObject()};
    // Components are never taken off an object, so their count tells whether there is anything new.
    const size_t count = Owner().Components().size() + (objects[1] ? objects[1]->Components().size() : 0);
    if (std::exchange(_componentsSearched, count) == count) return _listeners;

    _listeners.clear();
    for (const SceneObject* object : objects) {
        if (!object) continue;
        for (const auto& component : object->Components()) {
            if (auto* listener = dynamic_cast<ContactListener*>(component.get()))
                _listeners.push_back({component.get(), listener});
        }
    }
    return _listeners;
}

void BoxCollider::Describe(Fields& f) {
    Collider::Describe(f);
    f("size", _size);
    if (_size.x <= 0 || _size.y <= 0) f.Error("size", "a box needs a positive width and height");
}

std::vector<ConvexShape> BoxCollider::Pieces() const {
    const Vec2 half = _size / 2;
    // Anticlockwise from the lower left, as the normals in `ToPolygon` need: a size of (2, 1)
    // gives (-1, -0.5), (1, -0.5), (1, 0.5) and (-1, 0.5).
    return {{.points = {-half, {half.x, -half.y}, half, {-half.x, half.y}}}};
}

void CircleCollider::Describe(Fields& f) {
    Collider::Describe(f);
    f("radius", _radius, Positive);
}

void PolygonCollider::Describe(Fields& f) {
    Collider::Describe(f);
    f("points", _points);
    if (_points.size() < 3 || _points.size() > ConvexShape::MaxPoints)
        f.Error("points", fmt::format("a polygon needs 3 to {} points", ConvexShape::MaxPoints));
}

void SpriteCollider::Describe(Fields& f) {
    Collider::Describe(f);
    f("sprite", _sprite, Required);
    if (_sprite && _sprite.Shape().empty()) f.Error("sprite", fmt::format("'{}' has no data-shape", _sprite.Name()));
}

std::vector<ConvexShape> SpriteCollider::Pieces() const {
    std::vector<ConvexShape> pieces;
    for (const ShapePart& part : _sprite.Shape()) {
        ConvexShape& piece = pieces.emplace_back(
            ConvexShape{.center = part.center / PixelsPerMetre, .radius = part.radius / PixelsPerMetre});
        // A part without points leaves this list empty, which makes it a circle in
        // `CreateFixtures`.
        for (Vec2 point : part.points) piece.points.push_back(point / PixelsPerMetre);
    }
    return pieces;
}

}  // namespace Engine
