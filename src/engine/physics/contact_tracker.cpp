/*
 * Works out which colliders touch or overlap and tells their listeners. `Find` gathers the present
 * pairs in `_found`, sorts them and merges them with the pairs of the time before, which gives
 * each its phase; `Report` then makes the calls that the phases ask for. `Forget` takes a collider
 * out at once, even from within a listener's call. A pair whose sides are null has been forgotten,
 * and the reports skip it.
 */
#include "engine/physics/contact_tracker.h"

#include "engine/core/check.h"
#include "engine/core/per_game.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact_listener.h"
#include "engine/physics/physics_world.h"

namespace Engine {

namespace {

/// The components of an object that is being deactivated stay live until their turn comes.
bool IsListening(const Component& component) { return component.IsLive() && component.Owner().IsActive(); }

}  // namespace

void ContactTracker::Find(b2World& world, const std::vector<Collider*>& colliders) {
    _found.clear();
    FindCollisions(world);
    for (Collider* collider : colliders) {
        if (collider->IsTrigger()) FindOverlaps(world, *collider);
    }
    // `MergeWithKnown` depends on this order: it walks both lists once and expects equal pairs
    // side by side.
    std::sort(_found.begin(), _found.end(), [](const Pair& a, const Pair& b) { return a.serials < b.serials; });
    MergeWithKnown();
}

void ContactTracker::Report() {
    // All exits go out before the first enter or touch, so a listener is told what it has left
    // before what it has met.
    for (Pair& pair : _pairs) {
        if (pair.phase != Phase::Ends) continue;
        for (int side : {0, 1}) ReportExit(pair, side);
    }
    for (Pair& pair : _pairs) {
        const bool isNews = pair.phase == Phase::Begins || (pair.phase == Phase::Stays && pair.isAwake);
        if (!isNews) continue;
        for (int side : {0, 1}) ReportTouch(pair, side);
    }
}

void ContactTracker::Forget(Collider& collider) {
    for (Pair& pair : _pairs) {
        if (pair.sides[0] != &collider && pair.sides[1] != &collider) continue;
        // The copy keeps the sides for the report while the stored pair is already void, so a
        // listener that disables the other collider in turn does not set off a second exit.
        Pair forgotten = pair;
        pair.sides[0] = pair.sides[1] = nullptr;
        ReportExit(forgotten, forgotten.sides[0] == &collider ? 1 : 0);
    }
}

void ContactTracker::FindCollisions(b2World& world) {
    for (b2Contact* contact = world.GetContactList(); contact; contact = contact->GetNext()) {
        // Box2D holds a contact as soon as the bounding boxes overlap, before the shapes meet.
        if (!contact->IsTouching()) continue;
        b2Fixture& a = *contact->GetFixtureA();
        b2Fixture& b = *contact->GetFixtureB();
        Note(OwnerOf(a), OwnerOf(b), false, a.GetBody()->IsAwake() || b.GetBody()->IsAwake());
    }
}

void ContactTracker::FindOverlaps(const b2World& world, Collider& trigger) {
    const LayerMask layers = PerGame<PhysicsSettings>().LayersMeeting(trigger.Layer());
    for (const b2Fixture* fixture : trigger._fixtures) {
        ForEachOverlap(world, *fixture->GetShape(), fixture->GetBody()->GetTransform(), layers, [&](Collider& other) {
            // Passing false for `isAwake` lets an overlap be reported when it begins but not at
            // later steps. Colliders of the same body, or both without one, are left out, and so
            // is the trigger itself.
            if (other._body != trigger._body) Note(trigger, other, true, false);
        });
    }
}

void ContactTracker::Note(Collider& a, Collider& b, bool isOverlap, bool isAwake) {
    // The lower serial goes first, so 7 with 3 and 3 with 7 are both noted as (3, 7).
    if (a._serial > b._serial) return Note(b, a, isOverlap, isAwake);
    if (a.Listeners().empty() && b.Listeners().empty()) return;
    _found.push_back({{a._serial, b._serial}, {&a, &b}, isOverlap, isAwake});
}

void ContactTracker::MergeWithKnown() {
    std::swap(_pairs, _known);
    _pairs.clear();
    // Pairs that were forgotten, or whose end was already marked last time, have nothing more to
    // tell.
    std::erase_if(_known, [](const Pair& pair) { return !pair.sides[0] || pair.phase == Phase::Ends; });

    auto known = _known.begin();
    const auto endKnown = [&] { _pairs.emplace_back(*known++).phase = Phase::Ends; };
    // With (1, 2) and (3, 4) known, and (1, 2) and (2, 5) found, the first stays, (2, 5) is new
    // and (3, 4) ends.
    for (Pair pair : _found) {
        // Colliders of several pieces are found several times.
        if (!_pairs.empty() && _pairs.back().serials == pair.serials) continue;
        while (known != _known.end() && known->serials < pair.serials) endKnown();
        if (known != _known.end() && known->serials == pair.serials) {
            pair.phase = Phase::Stays;
            // Carried over from step to step, so that the exit reaches just the sides that heard
            // the enter.
            std::copy(std::begin(known->hasHeardEnter), std::end(known->hasHeardEnter), pair.hasHeardEnter);
            ++known;
        }
        _pairs.push_back(pair);
    }
    while (known != _known.end()) endKnown();
}

void ContactTracker::ReportTouch(Pair& pair, int side) {
    if (!pair.sides[0]) return;
    Collider& self = *pair.sides[side];
    Collider& other = *pair.sides[1 - side];
    const auto velocity = [](const Collider& collider) { return collider._body ? collider._body->_velocity : Vec2{}; };
    const Collision collision{other, velocity(other) - velocity(self)};

    // Set before the calls, so that a collider disabled by one of them still gets its exit
    // reported. Solid touches leave it false and therefore have no exit.
    pair.hasHeardEnter[side] = pair.isOverlap;
    // Both conditions are tested anew each round: a listener may disable a collider, which voids
    // the pair, or add components, which rebuilds the list. The entry is copied for the same
    // reason.
    for (size_t i = 0; pair.sides[0] && i < self.Listeners().size(); ++i) {
        const Collider::Listener listener = self._listeners[i];
        if (!IsListening(*listener.component)) continue;
        Guarded(*listener.component, [&] {
            if (pair.isOverlap) {
                listener.contacts->OnTriggerEnter(other);
            } else if (pair.phase == Phase::Begins) {
                listener.contacts->OnCollisionBegin(collision);
            } else {
                listener.contacts->OnCollisionStay(collision);
            }
        });
    }
}

void ContactTracker::ReportExit(Pair& pair, int side) {
    // The exchange lets each enter be answered by one exit at most.
    if (!pair.sides[0] || !std::exchange(pair.hasHeardEnter[side], false)) return;
    Collider& other = *pair.sides[1 - side];
    // Loops over a copy, since a call may cause the collider's own list to be rebuilt.
    for (const Collider::Listener& listener : std::vector(pair.sides[side]->Listeners())) {
        if (!IsListening(*listener.component)) continue;
        Guarded(*listener.component, [&] { listener.contacts->OnTriggerExit(other); });
    }
}

}  // namespace Engine
