#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "framework/korvane.h"

namespace Korvane {

/// Keeps a text that floats up from a spot clear of those that rose there just before it, so that gains and hits that
/// come together read one above the other instead of on top of each other.
///
/// When it is enabled, with its pose already set, it moves itself up past every other that was enabled within
/// `window` seconds and whose spot lies within `clearance` (a width and a height, in metres) of its own.
class FloatingText final : public Component {
public:
    void Describe(Fields& f) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    bool Crowds(const FloatingText& other, Vec2 at) const;

    Vec2 _clearance{1, 0.5f};
    float _window = 0.4f;

    double _enabledAt = 0;
};

}  // namespace Korvane
