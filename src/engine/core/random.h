#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

#include "engine/core/math.h"

/// The one source of chance. The same seed gives the same draws on every machine.
namespace Engine::Random {

void Seed(uint64_t seed);

/// In [0, 1], both ends included.
float Value();

/// In [min, max], both ends included.
float Range(float min, float max);

/// In [min, max), `max` excluded; `min` when the two are equal.
int Range(int min, int max);

Vec2 InsideUnitCircle();

template <class List>
void Shuffle(List& list) {
    for (int i = static_cast<int>(std::size(list)) - 1; i > 0; --i) {
        std::iter_swap(std::begin(list) + i, std::begin(list) + Range(0, i + 1));
    }
}

/// One element of a list that is not empty.
template <class List>
const auto& Pick(const List& list) {
    return list.at(Range(0, static_cast<int>(list.size())));
}

}  // namespace Engine::Random
