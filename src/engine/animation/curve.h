#pragma once

#include <vector>

#include "engine/tweens/ease.h"

namespace Engine {

class Fields;
struct DataNode;

/// A value over time, given by keys. It holds its first and last values beyond them, and is 0 without any.
///
/// Data writes `[[time, value], ...]`, or one number for a constant. A key may name the ease that leads to it, as in
/// `[[0, 0], [0.5, 2, OutQuad], [1, 0, InQuad]]`; otherwise the way there is straight.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        Ease ease = Ease::Linear;
    };

    Curve() = default;
    Curve(std::vector<Key> keys) : _keys(std::move(keys)) {}

    void Read(Fields& fields, const DataNode& node, Ease usualEase = Ease::Linear);

    float Evaluate(float time) const;
    float EndTime() const { return _keys.empty() ? 0 : _keys.back().time; }
    bool empty() const { return _keys.empty(); }

private:
    std::vector<Key> _keys;
};

}  // namespace Engine
