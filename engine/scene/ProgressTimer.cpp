/*
 * Draws a sprite's picture cut down to a wedge or rectangle set by a percentage. The setters only
 * store values; draw() works out the outline afresh as fractions of the sprite's quad, turns each
 * point into a vertex and queues them as a triangle fan. The sprite is held but is not a child:
 * its quad, colour, texture and blend mode are read at draw time, while placement comes from the
 * timer's own world transform.
 */
#include "engine/scene/ProgressTimer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/base/Log.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

constexpr float kTwoPi = 6.28318530717958647692f;

// Indexes the array from Sprite::getLocalQuad(), so the order must match the one in Sprite.cpp.
enum Corner { kBottomLeft, kBottomRight, kTopRight, kTopLeft };

// Clockwise angle from straight up of `point` seen from `centre`, in [0, 2π).
float clockwiseAngle(const Vec2& centre, const Vec2& point) {
    // Passing x before y makes zero point up and angles grow clockwise: straight right gives π/2,
    // straight left gives -π/2, which becomes 3π/2.
    const float angle = std::atan2(point.x - centre.x, point.y - centre.y);
    return angle < 0.f ? angle + kTwoPi : angle;
}

// Where the ray from `centre` at clockwise angle `angle` leaves the unit square.
Vec2 exitPoint(const Vec2& centre, float angle) {
    const Vec2 direction(std::sin(angle), std::cos(angle));
    const auto distanceTo = [](float from, float step) {
        if (step > 1e-6f)
            return (1.f - from) / step;
        if (step < -1e-6f)
            return -from / step;
        // A ray this close to parallel never usefully meets these two sides, so std::min takes the
        // other axis; sine and cosine cannot both be this small.
        return std::numeric_limits<float>::infinity();
    };
    const float t = std::min(distanceTo(centre.x, direction.x), distanceTo(centre.y, direction.y));
    const Vec2 hit = centre + direction * t;
    return Vec2(std::clamp(hit.x, 0.f, 1.f), std::clamp(hit.y, 0.f, 1.f));
}

Vec2 lerp(const Vec2& a, const Vec2& b, float t) {
    return a + (b - a) * t;
}

// The point at fractions (u, v) of the quad, in position and texture space.
Vertex vertexAt(const std::array<Vertex, 4>& quad, const Vec2& fraction, const Color4B& color) {
    const Vertex& bl = quad[kBottomLeft];
    // Two edges are enough for a rectangle's position, while texture coordinates are blended from
    // all four corners, so flipped and rotated pictures need no special case.
    const Vec2 position = bl.position + (quad[kBottomRight].position - bl.position) * fraction.x +
                          (quad[kTopLeft].position - bl.position) * fraction.y;
    const Vec2 bottom = lerp(bl.texCoord, quad[kBottomRight].texCoord, fraction.x);
    const Vec2 top = lerp(quad[kTopLeft].texCoord, quad[kTopRight].texCoord, fraction.x);
    return Vertex{position, color, lerp(bottom, top, fraction.y)};
}

uint8_t multiply(uint8_t a, uint8_t b) {
    // The product is computed as int, so it cannot overflow, and 255 leaves the other factor
    // unchanged; 128 × 128 gives 64.
    return static_cast<uint8_t>(a * b / 255);
}

}  // namespace

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    return createAutoreleased<ProgressTimer>(sprite);
}

bool ProgressTimer::init(Sprite* sprite) {
    if (!sprite) {
        log("progress timer: no sprite");
        return false;
    }
    sprite_ = sprite;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    // Copied once: resizing the sprite later changes what is drawn but not this node's content
    // size.
    setContentSize(sprite->getContentSize());
    return Node::init();
}

void ProgressTimer::setPercentage(float percentage) {
    percentage_ = std::clamp(percentage, 0.f, 100.f);
}

void ProgressTimer::setMidpoint(const Vec2& midpoint) {
    midpoint_ = Vec2(std::clamp(midpoint.x, 0.f, 1.f), std::clamp(midpoint.y, 0.f, 1.f));
}

void ProgressTimer::setBarChangeRate(const Vec2& rate) {
    barChangeRate_ = Vec2(std::clamp(rate.x, 0.f, 1.f), std::clamp(rate.y, 0.f, 1.f));
}

std::vector<Vec2> ProgressTimer::radialOutline() const {
    // Counter-clockwise is clockwise in a mirror: work mirrored in x and mirror the answer back.
    const auto mirror = [this](const Vec2& p) { return reverse_ ? Vec2(1.f - p.x, p.y) : p; };
    const Vec2 centre = mirror(midpoint_);
    const float sweep = kTwoPi * percentage_ / 100.f;
    std::vector<Vec2> outline{centre, Vec2(centre.x, 1.f)};
    for (const Vec2& corner : {Vec2(1.f, 1.f), Vec2(1.f, 0.f), Vec2(0.f, 0.f), Vec2(0.f, 1.f)}) {
        // Corners are tested in clockwise order, which keeps the outline in order. With the
        // midpoint at (0.5, 0.5) and 25 %, the sweep is π/2: corner (1, 1) at π/4 is added, (1, 0)
        // at 3π/4 is not, and exitPoint() ends the wedge at (1, 0.5).
        if (clockwiseAngle(centre, corner) < sweep)
            outline.push_back(corner);
    }
    // A full turn closes exactly on the starting point instead of relying on the sine and cosine
    // of 2π.
    outline.push_back(percentage_ >= 100.f ? Vec2(centre.x, 1.f) : exitPoint(centre, sweep));
    std::transform(outline.begin(), outline.end(), outline.begin(), mirror);
    return outline;
}

std::vector<Vec2> ProgressTimer::barOutline() const {
    const float shown = percentage_ / 100.f;
    // The rate is the share of each axis that depends on progress; the rest is shown from the
    // start. With rate (1, 0), midpoint (0, 0.5) and 25 %, grown is (0.25, 1), so low is (0, 0)
    // and high is (0.25, 1).
    const Vec2 grown(1.f - barChangeRate_.x + barChangeRate_.x * shown,
                     1.f - barChangeRate_.y + barChangeRate_.y * shown);
    const Vec2 low(midpoint_.x * (1.f - grown.x), midpoint_.y * (1.f - grown.y));
    const Vec2 high(midpoint_.x + grown.x * (1.f - midpoint_.x), midpoint_.y + grown.y * (1.f - midpoint_.y));
    return {low, Vec2(high.x, low.y), high, Vec2(low.x, high.y)};
}

void ProgressTimer::draw(Renderer& renderer, const AffineTransform& worldTransform) {
    if (percentage_ <= 0.f || !sprite_->getTexture() || displayedOpacity_ == 0)
        return;
    const std::array<Vertex, 4> quad = sprite_->getLocalQuad();
    // getLocalQuad() gives its four corners the same colour, so one is enough; it is then tinted
    // by the timer's own colour and opacity.
    const Color4B& own = quad[0].color;
    const Color4B color{multiply(own.r, displayedColor_.r), multiply(own.g, displayedColor_.g),
                        multiply(own.b, displayedColor_.b), multiply(own.a, displayedOpacity_)};
    const std::vector<Vec2> outline = type_ == Type::Radial ? radialOutline() : barOutline();
    std::vector<Vertex> vertices;
    vertices.reserve(outline.size());
    for (const Vec2& fraction : outline) {
        Vertex vertex = vertexAt(quad, fraction, color);
        vertex.position = worldTransform.apply(vertex.position);
        vertices.push_back(vertex);
    }
    // A fan around the first point: the outline is convex seen from it.
    std::vector<int> indices;
    // Four points give the triangles (0, 1, 2) and (0, 2, 3).
    for (int i = 1; i + 1 < static_cast<int>(vertices.size()); ++i)
        indices.insert(indices.end(), {0, i, i + 1});
    renderer.addTriangles(sprite_->getTexture(), sprite_->getBlendMode(), globalZOrder_, vertices.data(),
                          static_cast<int>(vertices.size()), indices.data(),
                          static_cast<int>(indices.size()));
}

}  // namespace engine
