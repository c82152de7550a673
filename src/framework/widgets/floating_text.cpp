#include "framework/widgets/floating_text.h"

#include <algorithm>
#include <cmath>

#include "engine/core/per_game.h"
#include "engine/core/time.h"
#include "engine/data/fields.h"

namespace Korvane {

namespace {

/// The floating texts that are up, in the order in which they rose.
struct FloatingTexts {
    std::vector<Ref<FloatingText>> shown;
};

}  // namespace

void FloatingText::Describe(Fields& f) {
    f("clearance", _clearance);
    f("window", _window, NonNegative);
}

void FloatingText::OnEnable() {
    std::vector<Ref<FloatingText>>& shown = PerGame<FloatingTexts>().shown;
    std::erase(shown, nullptr);
    const Vec2 spot = Owner().Position();
    _enabledAt = Time::Now();

    // Each step goes above one of the others, so as many steps as there are others always end in a clear place.
    Vec2 at = spot;
    for (size_t step = 0; step < shown.size(); ++step) {
        const auto crowding =
            std::find_if(shown.begin(), shown.end(), [&](const FloatingText* other) { return Crowds(*other, at); });
        if (crowding == shown.end()) break;
        at.y = (*crowding)->Owner().Position().y + _clearance.y;
    }
    if (at != spot) Owner().SetPosition(at);
    shown.push_back(this);
}

void FloatingText::OnDisable() { std::erase(PerGame<FloatingTexts>().shown, Ref<FloatingText>(this)); }

bool FloatingText::Crowds(const FloatingText& other, Vec2 at) const {
    if (Time::Now() - other._enabledAt > _window) return false;
    const Vec2 there = other.Owner().Position();
    return std::abs(there.x - at.x) < _clearance.x && std::abs(there.y - at.y) < _clearance.y;
}

}  // namespace Korvane
