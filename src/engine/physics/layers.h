#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace Engine {

class Fields;
struct DataNode;

/// One of the layers of data/physics.yaml, written by its name; the first one unless told otherwise.
struct PhysicsLayer {
    static constexpr int MaxCount = 16;

    void Read(Fields& fields, const DataNode& node);
    uint16_t Bit() const { return 1 << index; }
    bool operator==(const PhysicsLayer&) const = default;

    int index = 0;
};

/// A set of layers, written as a list of names; all of them unless told otherwise.
struct LayerMask {
    void Read(Fields& fields, const DataNode& node);
    bool Contains(PhysicsLayer layer) const { return bits & layer.Bit(); }

    uint16_t bits = 0xffff;
};

/// What data/physics.yaml says. Its `layers` table gives each layer those that it meets, and meeting is mutual.
/// Colliders whose layers do not meet neither collide nor trigger.
class PhysicsSettings {
public:
    void Describe(Fields& f);

    LayerMask LayersMeeting(PhysicsLayer layer) const { return _meetings[layer.index]; }

    Vec2 gravity;
    int velocityIterations = 8;
    int positionIterations = 3;

private:
    friend struct PhysicsLayer;

    void ReadLayers(Fields& f, const DataNode& table);

    std::vector<std::string> _names;
    LayerMask _meetings[PhysicsLayer::MaxCount];
};

}  // namespace Engine
