/*
 * Draws from one 64-bit counter per game that each draw advances, so the order of calls decides
 * what each one gets.
 */
#include "engine/core/random.h"

#include "engine/core/per_game.h"

namespace Engine::Random {

namespace {

/// SplitMix64: a counter passed through a mixing function.
struct Generator {
    uint64_t state = 0;

    uint32_t Next() {
        uint64_t bits = state += 0x9e3779b97f4a7c15;
        bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
        bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
        return static_cast<uint32_t>((bits ^ bits >> 31) >> 32);
    }
};

}  // namespace

void Seed(uint64_t seed) { PerGame<Generator>().state = seed; }

float Value() {
    constexpr float Largest = (1 << 24) - 1;
    // 24 bits fit a float exactly, so the largest draw divides to exactly 1.
    return static_cast<float>(PerGame<Generator>().Next() >> 8) / Largest;
}

float Range(float min, float max) { return std::lerp(min, max, Value()); }

int Range(int min, int max) {
    const int64_t width = int64_t{max} - min;
    // Scales 32 random bits to the width: a draw of 2^31 with width 10 gives 5.
    const auto offset =
        static_cast<int64_t>(PerGame<Generator>().Next() * static_cast<uint64_t>(std::abs(width)) >> 32);
    return static_cast<int>(width < 0 ? min - offset : min + offset);
}

Vec2 InsideUnitCircle() {
    // Without the root, points would crowd the centre.
    const float radius = std::sqrt(Value());
    return Vec2{radius, 0}.Rotated(Range(0.0f, 360.0f));
}

}  // namespace Engine::Random
