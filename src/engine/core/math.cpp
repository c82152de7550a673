/*
 * Rounds numbers and does the arithmetic of 2D vectors, rectangles, colours and affine transforms.
 * Input at the edge gets a fixed result: rounding to int saturates, and a vector too short to
 * normalize or a transform too flat to invert becomes zero.
 */
#include "engine/core/math.h"

#include <charconv>
#include <cstdint>
#include <limits>

namespace Engine {

namespace {

int Saturate(double whole) {
    using Limits = std::numeric_limits<int>;
    // Converting NaN or a value out of range to int is undefined, so both are dealt with first:
    // 3e9 becomes 2147483647.
    return std::isnan(whole) ? 0 : static_cast<int>(std::clamp<double>(whole, Limits::min(), Limits::max()));
}

}  // namespace

// In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int RoundToInt(double value) { return Saturate(std::nearbyint(value)); }
int CeilToInt(double value) { return Saturate(std::ceil(value)); }
int FloorToInt(double value) { return Saturate(std::floor(value)); }

double RoundTo(double value, int decimals) {
    // From here on a double has no fraction left, and scaling it could overflow.
    if (std::abs(value) >= 1e16) return value;
    const double power = std::pow(10.0, decimals);
    return std::nearbyint(value * power) / power;
}

Vec2 Vec2::Normalized() const {
    const float length = Length();
    return length > 1e-5f ? *this / length : Vec2{};
}

Vec2 Vec2::Rotated(float degrees) const { return Affine::From({}, degrees, {1, 1}).Direction(*this); }

// Rectangles that do not overlap give a `min` beyond `max`: spans 0 to 2 and 5 to 6 give 5 to 2.
Rect Rect::Intersection(const Rect& other) const {
    return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
            {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
}

Rect Rect::Union(const Rect& other) const {
    return {{std::min(min.x, other.min.x), std::min(min.y, other.min.y)},
            {std::max(max.x, other.max.x), std::max(max.y, other.max.y)}};
}

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is no hex digit, so it must have reached the end.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    // Six digits get full alpha: `#ff8000` becomes ff8000ff, which is red 1, green 128/255, blue 0
    // and alpha 1.
    if (text.size() == 7) bits = bits << 8 | 0xff;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float cosine = std::cos(Radians(degrees));
    const float sine = std::sin(Radians(degrees));
    return {Vec2{cosine, sine} * scale.x, Vec2{-sine, cosine} * scale.y, position};
}

Rect Affine::Bounds(const Rect& rect) const {
    const Vec2 half = rect.Size() * 0.5f;
    // Absolute values give the farthest reach of any corner. Half sizes 2 and 1 turned by 90
    // degrees reach 1 across and 2 up.
    const Vec2 reach{std::abs(xAxis.x * half.x) + std::abs(yAxis.x * half.y),
                     std::abs(xAxis.y * half.x) + std::abs(yAxis.y * half.y)};
    const Vec2 center = Point(rect.Center());
    return {center - reach, center + reach};
}

Affine Affine::Inverse() const {
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (std::abs(determinant) < 1e-20f) return {{}, {}, {}};
    Affine inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
    // Set after the axes, which `Direction` needs, so that the old origin maps back to zero.
    inverse.origin = -inverse.Direction(origin);
    return inverse;
}

}  // namespace Engine
