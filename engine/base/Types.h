#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace engine {

// A point or a vector in design units (y up).
struct Vec2 {
    float x = 0.f;
    float y = 0.f;

    constexpr Vec2() = default;
    constexpr Vec2(float xValue, float yValue) : x(xValue), y(yValue) {}

    constexpr Vec2 operator+(const Vec2& o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(const Vec2& o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2& operator+=(const Vec2& o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vec2& operator-=(const Vec2& o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr bool operator==(const Vec2& o) const { return x == o.x && y == o.y; }
    [[nodiscard]] float length() const { return std::sqrt(x * x + y * y); }
    [[nodiscard]] float distance(const Vec2& o) const { return (*this - o).length(); }
};

// A width and height in design units.
struct Size {
    float width = 0.f;
    float height = 0.f;

    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}
    constexpr Size operator*(float s) const { return {width * s, height * s}; }
    constexpr bool operator==(const Size& o) const { return width == o.width && height == o.height; }
};

// An axis-aligned rectangle: origin is the bottom-left corner.
struct Rect {
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr Rect(const Vec2& o, const Size& s) : origin(o), size(s) {}

    [[nodiscard]] constexpr float getMinX() const { return origin.x; }
    [[nodiscard]] constexpr float getMaxX() const { return origin.x + size.width; }
    [[nodiscard]] constexpr float getMidX() const { return origin.x + size.width / 2; }
    [[nodiscard]] constexpr float getMinY() const { return origin.y; }
    [[nodiscard]] constexpr float getMaxY() const { return origin.y + size.height; }
    [[nodiscard]] constexpr float getMidY() const { return origin.y + size.height / 2; }
    // Edges count as inside.
    [[nodiscard]] constexpr bool containsPoint(const Vec2& p) const {
        return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
    }
    // Touching edges count as intersecting.
    [[nodiscard]] constexpr bool intersectsRect(const Rect& r) const {
        return !(getMaxX() < r.getMinX() || r.getMaxX() < getMinX() || getMaxY() < r.getMinY() ||
                 r.getMaxY() < getMinY());
    }
    constexpr bool operator==(const Rect& o) const { return origin == o.origin && size == o.size; }
};

struct Color3B {
    uint8_t r = 255, g = 255, b = 255;
    constexpr bool operator==(const Color3B& o) const { return r == o.r && g == o.g && b == o.b; }

    static const Color3B WHITE, BLACK, YELLOW, RED, GREEN, BLUE, ORANGE, MAGENTA, GRAY;
};
inline constexpr Color3B Color3B::WHITE{255, 255, 255};
inline constexpr Color3B Color3B::BLACK{0, 0, 0};
inline constexpr Color3B Color3B::YELLOW{255, 255, 0};
inline constexpr Color3B Color3B::RED{255, 0, 0};
inline constexpr Color3B Color3B::GREEN{0, 255, 0};
inline constexpr Color3B Color3B::BLUE{0, 0, 255};
inline constexpr Color3B Color3B::ORANGE{255, 127, 0};
inline constexpr Color3B Color3B::MAGENTA{255, 0, 255};
inline constexpr Color3B Color3B::GRAY{166, 166, 166};

struct Color4B {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    constexpr bool operator==(const Color4B& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
};

// Colour with float channels in 0..1 (particle colours).
struct Color4F {
    float r = 1.f, g = 1.f, b = 1.f, a = 1.f;
    constexpr bool operator==(const Color4F& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
};

// How a drawn quad mixes with what is below it. Opaque replaces it: only for quads known to show fully
// opaque pixels at full opacity, where it gives the same pixels as Normal for less work.
enum class BlendMode { Normal, Additive, Opaque };

// A 2D affine transform: x' = a·x + c·y + tx, y' = b·x + d·y + ty.
struct AffineTransform {
    float a = 1.f, b = 0.f, c = 0.f, d = 1.f, tx = 0.f, ty = 0.f;

    static constexpr AffineTransform identity() { return {}; }
    [[nodiscard]] constexpr Vec2 apply(const Vec2& p) const {
        return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty};
    }
    // The transform that applies `first`, then this one.
    [[nodiscard]] constexpr AffineTransform after(const AffineTransform& first) const {
        return {a * first.a + c * first.b,        b * first.a + d * first.b,
                a * first.c + c * first.d,        b * first.c + d * first.d,
                a * first.tx + c * first.ty + tx, b * first.tx + d * first.ty + ty};
    }
    // The inverse; a degenerate transform (zero scale) inverts to identity.
    [[nodiscard]] AffineTransform inverted() const {
        const float det = a * d - b * c;
        if (std::fabs(det) < 1e-12f) {
            return identity();
        }
        const float inv = 1.f / det;
        return {d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
    }
    // The smallest upright rectangle that holds `rect` once transformed (rotation and skew widen it).
    [[nodiscard]] constexpr Rect applyToRect(const Rect& rect) const {
        const Vec2 corners[4] = {
            apply({rect.getMinX(), rect.getMinY()}), apply({rect.getMaxX(), rect.getMinY()}),
            apply({rect.getMaxX(), rect.getMaxY()}), apply({rect.getMinX(), rect.getMaxY()})};
        float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
        for (const Vec2& corner : corners) {
            minX = std::min(minX, corner.x);
            maxX = std::max(maxX, corner.x);
            minY = std::min(minY, corner.y);
            maxY = std::max(maxY, corner.y);
        }
        return Rect(minX, minY, maxX - minX, maxY - minY);
    }
};

constexpr float degreesToRadians(float deg) {
    return deg * std::numbers::pi_v<float> / 180.f;
}

constexpr float radiansToDegrees(float radians) {
    return radians * 180.f / std::numbers::pi_v<float>;
}

}  // namespace engine
