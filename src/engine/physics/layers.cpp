/*
 * Turns layer names into indices and bits, and reads the physics settings with their table of
 * meeting layers. Names are looked up in the game's `PhysicsSettings`, so that table has to be
 * read before any data that names a layer.
 */
#include "engine/physics/layers.h"

#include <fmt/core.h>

#include "engine/core/per_game.h"
#include "engine/data/fields.h"

namespace Engine {

void PhysicsLayer::Read(Fields& fields, const DataNode& node) {
    if (!fields.Expect(node, DataNode::Kind::Scalar)) return;
    const std::vector<std::string>& names = PerGame<PhysicsSettings>()._names;
    const auto found = std::find(names.begin(), names.end(), node.text);
    if (found == names.end()) return fields.Error(node, fmt::format("there is no physics layer '{}'", node.text));
    index = static_cast<int>(found - names.begin());
}

void LayerMask::Read(Fields& fields, const DataNode& node) {
    std::vector<PhysicsLayer> layers;
    fields.Read(node, layers);
    // Starts from nothing, as the default is every layer. Layers 0 and 3 give 1 | 8 = 9, and no
    // layers give a mask that contains none.
    bits = 0;
    for (PhysicsLayer layer : layers) bits |= layer.Bit();
}

void PhysicsSettings::Describe(Fields& f) {
    f("gravity", gravity);
    f("velocityIterations", velocityIterations, Between(1, 100));
    f("positionIterations", positionIterations, Between(1, 100));
    const DataNode* table = nullptr;
    f("layers", table, Required);
    if (table && f.Expect(*table, DataNode::Kind::Map)) ReadLayers(f, *table);
}

void PhysicsSettings::ReadLayers(Fields& f, const DataNode& table) {
    if (table.entries.size() > PhysicsLayer::MaxCount)
        return f.Error(table, fmt::format("there can be {} layers at most", PhysicsLayer::MaxCount));
    // All names go in before the first row is read, since a row may name a layer that comes
    // further down.
    for (const DataNode::Entry& entry : table.entries) _names.push_back(entry.key);
    std::fill(std::begin(_meetings), std::end(_meetings), LayerMask{0});

    PhysicsLayer layer;
    for (const DataNode::Entry& entry : table.entries) {
        std::vector<PhysicsLayer> others;
        f.Read(*entry.value, others);
        for (PhysicsLayer other : others) {
            // Noted on both sides, so a pair need be written only once: if layer 0 lists layer 2,
            // mask 0 gains bit 4 and mask 2 gains bit 1.
            _meetings[layer.index].bits |= other.Bit();
            _meetings[other.index].bits |= layer.Bit();
        }
        // Rows and `_names` share one order, so the row number is the layer's index.
        ++layer.index;
    }
}

}  // namespace Engine
