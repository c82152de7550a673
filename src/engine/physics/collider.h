#pragma once

#include <vector>

#include "engine/physics/layers.h"
#include "engine/physics/shape.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

class b2Body;
class b2Fixture;

namespace Engine {

class Body;
class ContactListener;

/// A shape in the simulation. It belongs to the nearest `Body` on or above its object, and stands still without one.
///
/// Data: `layer`, `trigger` (true: it stops nothing and reports overlaps), `friction`, `bounce` and `offset`.
/// It follows its object's pose and scale. However many pieces it has, it enters, touches and exits as one. Triggers
/// report bodies of every type; only two colliders that both have no body ignore each other.
class Collider : public Component {
public:
    void Describe(Fields& f) override;

    PhysicsLayer Layer() const { return _layer; }
    void SetLayer(PhysicsLayer layer);

    bool IsTrigger() const { return _isTrigger; }
    float Bounce() const { return _bounce; }

    /// None for a collider that stands alone, and on a template.
    Ref<Body> AttachedBody() const { return _body; }

    /// The `T` beside the attached body: the item that a trigger has met, for example.
    template <class T>
    Ref<T> GetOnBody() const {
        const SceneObject* object = BodyObject();
        return object ? object->Get<T>() : Ref<T>();
    }

    /// The upright rectangle around it in the world. Also right on a template and while disabled.
    Rect Bounds() const;

protected:
    /// In the space of its object, before `offset`.
    virtual std::vector<ConvexShape> Pieces() const = 0;

private:
    friend class Body;
    friend class ContactTracker;
    friend class PhysicsWorld;

    struct Listener {
        Component* component;
        ContactListener* contacts;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override { _isStale = true; }
    void OnReparented() override { Rehome(); }

    SceneObject* BodyObject() const;
    void Rehome();
    void Refit();
    Affine ShapeToBody() const;
    void CreateFixtures(b2Body& host);
    void DestroyFixtures();
    const std::vector<Listener>& Listeners();

    PhysicsLayer _layer;
    bool _isTrigger = false;
    float _friction = 0.4f;
    float _bounce = 0;
    Vec2 _offset;

    Ref<Body> _body;
    /// What carries the fixtures when no `Body` does.
    b2Body* _stand = nullptr;
    std::vector<b2Fixture*> _fixtures;
    Affine _fittedWith;
    bool _isStale = false;
    /// Counts up with every collider enabled; it puts contacts in an order that does not depend on addresses.
    int64_t _serial = 0;
    std::vector<Listener> _listeners;
    size_t _componentsSearched = 0;
};

/// A rectangle of `size` around its object's origin.
class BoxCollider final : public Collider {
public:
    void Describe(Fields& f) override;

private:
    std::vector<ConvexShape> Pieces() const override;

    Vec2 _size{1, 1};
};

/// A disc of `radius`.
class CircleCollider final : public Collider {
public:
    void Describe(Fields& f) override;

private:
    std::vector<ConvexShape> Pieces() const override { return {{.radius = _radius}}; }

    float _radius = 0.5f;
};

/// The convex hull of three to eight `points`.
class PolygonCollider final : public Collider {
public:
    void Describe(Fields& f) override;

private:
    std::vector<ConvexShape> Pieces() const override { return {{.points = _points}}; }

    std::vector<Vec2> _points;
};

/// The `data-shape` of a `sprite`, at the sprite's natural size.
class SpriteCollider final : public Collider {
public:
    void Describe(Fields& f) override;

    /// Takes effect when it is next enabled.
    void SetSprite(Sprite sprite) { _sprite = sprite; }

private:
    std::vector<ConvexShape> Pieces() const override;

    Sprite _sprite;
};

}  // namespace Engine
