#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/math.h"

class b2World;

namespace Engine {

class Collider;

/// Knows which colliders touch or overlap, and tells their listeners what each step has changed.
///
/// It compares whole sets of pairs instead of listening to Box2D, which reports fixtures rather than colliders, starts
/// over when a body changes type or size, and ignores overlaps in which no dynamic body takes part.
class ContactTracker {
public:
    /// Finds the pairs of the step just simulated.
    void Find(b2World& world, const std::vector<Collider*>& colliders);

    /// Calls the listeners: first the exits, then the rest, the oldest colliders first.
    void Report();

    /// Drops the pairs of a collider that is being disabled, and reports its exit to those that heard it enter.
    void Forget(Collider& collider);

private:
    enum class Phase { Begins, Stays, Ends };

    struct Pair {
        std::pair<int64_t, int64_t> serials;
        /// Both null once the pair is forgotten.
        Collider* sides[2];
        bool isOverlap;
        bool isAwake;
        Phase phase = Phase::Begins;
        bool hasHeardEnter[2] = {};
    };

    void FindCollisions(b2World& world);
    void FindOverlaps(const b2World& world, Collider& trigger);
    void Note(Collider& a, Collider& b, bool isOverlap, bool isAwake);
    void MergeWithKnown();
    static void ReportTouch(Pair& pair, int side);
    static void ReportExit(Pair& pair, int side);

    /// Sorted by their serials. Listeners may forget pairs while the list is being reported, but never add one.
    std::vector<Pair> _pairs;
    std::vector<Pair> _found;
    std::vector<Pair> _known;
};

}  // namespace Engine
