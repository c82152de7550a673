/*
 * Reads a curve's keys from data and finds its value at a time. `Evaluate` searches by halves and
 * divides by the gap between two keys, so their times must rise strictly, as `Read` demands.
 */
#include "engine/animation/curve.h"

#include "engine/data/fields.h"

namespace Engine {

void Curve::Read(Fields& fields, const DataNode& node, Ease usualEase) {
    _keys.clear();
    // One key at time 0 makes a constant, since the curve holds its ends.
    if (node.kind == DataNode::Kind::Scalar) return fields.Read(node, _keys.emplace_back().value);
    if (!fields.Expect(node, DataNode::Kind::List)) return;
    for (const DataNode::Entry& entry : node.entries) {
        const auto& parts = entry.value->entries;
        if (parts.size() != 2 && parts.size() != 3) return fields.Error(*entry.value, "expected [time, value]");
        Key key{.ease = usualEase};
        fields.Read(*parts[0].value, key.time);
        fields.Read(*parts[1].value, key.value);
        if (parts.size() == 3) fields.Read(*parts[2].value, key.ease);
        if (!_keys.empty() && key.time <= EndTime()) return fields.Error(*entry.value, "the keys' times must rise");
        _keys.push_back(key);
    }
}

float Curve::Evaluate(float time) const {
    if (_keys.empty()) return 0;
    // `next` is the first key later than `time`. With straight keys [0, 0] and [0.5, 2], a time of
    // 0.25 is halfway and gives 1.
    const auto next =
        std::upper_bound(_keys.begin(), _keys.end(), time, [](float time, const Key& key) { return time < key.time; });
    if (next == _keys.begin()) return next->value;
    const Key& last = *(next - 1);
    if (next == _keys.end()) return last.value;
    return Lerp(last.value, next->value, Eased(next->ease, (time - last.time) / (next->time - last.time)));
}

}  // namespace Engine
