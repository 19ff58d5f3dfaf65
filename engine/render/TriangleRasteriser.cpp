#include "engine/render/TriangleRasteriser.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {
namespace {

using Pixel = std::uint32_t;

// Texture coordinates step in 16.16 fixed point; filter weights keep 8 bits of the fraction.
constexpr int kFractionBits = 16;
constexpr double kFixedOne = 1 << kFractionBits;
constexpr std::int64_t kWeightRounding = 1 << 7;
constexpr int kWeightShift = 8;
constexpr Pixel kWeightMask = 0xFF;
// Coordinates beyond this stay clamped to the picture's edge whatever they are.
constexpr double kFarthestFixed = static_cast<double>(std::int64_t{1} << 46);
// Pixel positions are held within this far of the canvas before they become whole pixels.
constexpr double kFarthestRow = 1 << 28;

constexpr Pixel kRedBlue = 0x00FF00FF;
constexpr Pixel kAlphaGreen = 0xFF00FF00;
constexpr Pixel kOpaqueAlpha = 0xFF000000;
constexpr Pixel kHalf = 0x00800080;  // rounding of two 16-bit lanes before dividing by 255
constexpr Pixel kFull = 255;

Pixel alphaOf(Pixel p) {
    return p >> 24;
}

// x · y / 255 rounded, for 8-bit x and y.
Pixel mul255(Pixel x, Pixel y) {
    const Pixel t = x * y + 128;
    return (t + (t >> 8)) >> 8;
}

// Two 8-bit lanes (bits 0–7 and 16–23) of `lanes`, each t / 255 rounded, where t < 255 · 256.
Pixel divideLanes255(Pixel lanes) {
    const Pixel t = lanes + kHalf;
    return (t + ((t >> 8) & kRedBlue)) >> 8;
}

#if !defined(__SSE2__)
// a towards b by f / 256, every channel.
Pixel lerp(Pixel a, Pixel b, Pixel f) {
    const Pixel g = 256 - f;
    const Pixel redBlue = (((a & kRedBlue) * g + (b & kRedBlue) * f) >> 8) & kRedBlue;
    const Pixel alphaGreen = (((a >> 8) & kRedBlue) * g + ((b >> 8) & kRedBlue) * f) & kAlphaGreen;
    return redBlue | alphaGreen;
}
#endif

// Four texels filtered by (fx, fy) / 256: across first, then down, each step rounded down, every channel
// (what lerp gives, four channels at once where SSE2 is). Four clear texels give clear black.
[[gnu::always_inline]] inline Pixel filterQuad(Pixel topLeft, Pixel topRight, Pixel bottomLeft,
                                               Pixel bottomRight, Pixel fx, Pixel fy) {
    if (((topLeft | topRight | bottomLeft | bottomRight) & kOpaqueAlpha) == 0)
        return 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const auto word = [](Pixel p) { return _mm_cvtsi32_si128(static_cast<int>(p)); };
    // [top left, bottom left] and [top right, bottom right], 16 bits a channel.
    const __m128i left = _mm_unpacklo_epi8(_mm_unpacklo_epi32(word(topLeft), word(bottomLeft)), zero);
    const __m128i right = _mm_unpacklo_epi8(_mm_unpacklo_epi32(word(topRight), word(bottomRight)), zero);
    const auto weight = [](Pixel f) { return _mm_set1_epi16(static_cast<short>(f)); };
    const __m128i across = _mm_srli_epi16(
        _mm_add_epi16(_mm_mullo_epi16(left, weight(256 - fx)), _mm_mullo_epi16(right, weight(fx))), 8);
    const __m128i rowWeights = _mm_unpacklo_epi64(weight(256 - fy), weight(fy));
    const __m128i weighted = _mm_mullo_epi16(across, rowWeights);
    const __m128i down = _mm_srli_epi16(_mm_add_epi16(weighted, _mm_srli_si128(weighted, 8)), 8);
    return static_cast<Pixel>(_mm_cvtsi128_si32(_mm_packus_epi16(down, zero)));
#else
    return lerp(lerp(topLeft, topRight, fx), lerp(bottomLeft, bottomRight, fx), fy);
#endif
}

// Each channel times the matching channel of `color` (a pixel word), over 255.
[[gnu::always_inline]] inline Pixel modulate(Pixel p, Pixel color) {
#if defined(__SSE2__)
    // mul255 on four 16-bit lanes at once.
    const __m128i zero = _mm_setzero_si128();
    const __m128i product =
        _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(p)), zero),
                                      _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(color)), zero)),
                      _mm_set1_epi16(128));
    const __m128i divided = _mm_srli_epi16(_mm_add_epi16(product, _mm_srli_epi16(product, 8)), 8);
    return static_cast<Pixel>(_mm_cvtsi128_si32(_mm_packus_epi16(divided, zero)));
#else
    Pixel result = 0;
    for (int shift = 0; shift < 32; shift += 8)
        result |= mul255((p >> shift) & kFull, (color >> shift) & kFull) << shift;
    return result;
#endif
}

// The blend modes as function objects, each of its own type, so every span loop inlines its blend.
// dst = src · a + dst · (1 − a) for colour, and src alpha + dst alpha · (1 − a) for alpha.
constexpr auto blendNormal = [](Pixel& dst, Pixel src) {
    const Pixel a = alphaOf(src);
    if (a == 0)
        return;
    if (a == kFull) {
        dst = src;
        return;
    }
    const Pixel keep = kFull - a;
    const Pixel redBlue = divideLanes255((src & kRedBlue) * a + (dst & kRedBlue) * keep) & kRedBlue;
    const Pixel srcAlphaGreen = ((src >> 8) & 0xFF) | 0x00FF0000;
    const Pixel alphaGreen =
        (divideLanes255(srcAlphaGreen * a + ((dst >> 8) & kRedBlue) * keep) << 8) & kAlphaGreen;
    dst = redBlue | alphaGreen;
};

// dst colour + src colour · a, saturated; dst alpha stays.
constexpr auto blendAdditive = [](Pixel& dst, Pixel src) {
    const Pixel a = alphaOf(src);
    if (a == 0)
        return;
    Pixel result = dst & kOpaqueAlpha;
    for (int shift = 0; shift < 24; shift += 8) {
        const Pixel sum = ((dst >> shift) & kFull) + mul255((src >> shift) & kFull, a);
        result |= std::min(sum, kFull) << shift;
    }
    dst = result;
};

constexpr auto replace = [](Pixel& dst, Pixel src) { dst = src; };

// A value that varies linearly over the triangle: at its first corner, and per pixel across and down.
struct Plane {
    double at = 0.0;
    double dx = 0.0;
    double dy = 0.0;

    [[nodiscard]] double valueAt(double x, double y) const { return at + dx * x + dy * y; }
};

// The triangle's corners sorted top to bottom, and the planes of its attributes relative to the top one.
struct Triangle {
    std::array<const SDL_Vertex*, 3> corners{};
    Plane u, v;                  // texels (for linear filtering, from the first texel's centre)
    std::array<Plane, 4> color;  // r, g, b, a in 0..255
    bool oneColor = true;
    Pixel color0 = 0;
};

Pixel packColor(const SDL_Color& c) {
    return SoftwareCanvas::pack(c.r, c.g, c.b, c.a);
}

Plane planeOf(const std::array<const SDL_Vertex*, 3>& p, double a0, double a1, double a2, double area) {
    const double x1 = p[1]->position.x - p[0]->position.x;
    const double y1 = p[1]->position.y - p[0]->position.y;
    const double x2 = p[2]->position.x - p[0]->position.x;
    const double y2 = p[2]->position.y - p[0]->position.y;
    Plane plane;
    plane.at = a0;
    plane.dx = ((a1 - a0) * y2 - (a2 - a0) * y1) / area;
    plane.dy = ((a2 - a0) * x1 - (a1 - a0) * x2) / area;
    return plane;
}

// False for a triangle without area (or with a corner that is not a number): it covers no pixel.
bool setUp(Triangle& t, const SDL_Vertex* a, const SDL_Vertex* b, const SDL_Vertex* c,
           const SoftwareCanvas* texture, bool linear) {
    std::array<const SDL_Vertex*, 3>& p = t.corners;
    p = {a, b, c};
    std::sort(p.begin(), p.end(),
              [](const SDL_Vertex* l, const SDL_Vertex* r) { return l->position.y < r->position.y; });
    const double area =
        static_cast<double>(p[1]->position.x - p[0]->position.x) * (p[2]->position.y - p[0]->position.y) -
        static_cast<double>(p[2]->position.x - p[0]->position.x) * (p[1]->position.y - p[0]->position.y);
    if (!(std::fabs(area) > 0.0) || !std::isfinite(area))
        return false;
    if (texture) {
        const double width = texture->getWidth();
        const double height = texture->getHeight();
        const double centre = linear ? 0.5 : 0.0;
        const auto texel = [&](const SDL_Vertex* corner, bool across) {
            return across ? corner->tex_coord.x * width - centre : corner->tex_coord.y * height - centre;
        };
        t.u = planeOf(p, texel(p[0], true), texel(p[1], true), texel(p[2], true), area);
        t.v = planeOf(p, texel(p[0], false), texel(p[1], false), texel(p[2], false), area);
    }
    t.color0 = packColor(p[0]->color);
    t.oneColor = t.color0 == packColor(p[1]->color) && t.color0 == packColor(p[2]->color);
    if (!t.oneColor) {
        const auto channel = [](const SDL_Vertex* corner, int i) {
            const SDL_Color& shade = corner->color;
            const std::array<std::uint8_t, 4> channels{shade.r, shade.g, shade.b, shade.a};
            return static_cast<double>(channels[static_cast<std::size_t>(i)]);
        };
        for (int i = 0; i < 4; ++i)
            t.color[static_cast<std::size_t>(i)] =
                planeOf(p, channel(p[0], i), channel(p[1], i), channel(p[2], i), area);
    }
    return true;
}

// Where the edge from `top` down to `bottom` crosses the row centre `y`. Both triangles sharing an edge
// compute it from the same corners in the same order, so they agree to the bit on its pixels.
double crossing(const SDL_Vertex* top, const SDL_Vertex* bottom, double y) {
    const double x0 = top->position.x;
    const double y0 = top->position.y;
    return x0 + (y - y0) * (bottom->position.x - x0) / (bottom->position.y - y0);
}

std::int64_t toFixed(double value) {
    return static_cast<std::int64_t>(std::clamp(value * kFixedOne, -kFarthestFixed, kFarthestFixed));
}

// Where a span's texture coordinates start and how they step, pixel to pixel (16.16 texels).
struct TexelWalk {
    std::int64_t u = 0;
    std::int64_t v = 0;
    std::int64_t du = 0;
    std::int64_t dv = 0;
};

// The texels of a span, one after the other: filtered linearly or the nearest one, and clamped to the
// picture's edge unless the whole span is known to stay inside it.
template <bool Linear, bool Clamped>
class Texels {
public:
    Texels(const SoftwareCanvas& texture, const TexelWalk& walk)
        : pixels_(texture.row(0)),
          width_(static_cast<std::size_t>(texture.getWidth())),
          lastColumn_(texture.getWidth() - 1),
          lastRow_(texture.getHeight() - 1),
          walk_(walk) {}

    [[gnu::always_inline]] Pixel next() {
        const Pixel texel = Linear ? filtered() : nearest();
        walk_.u += walk_.du;
        walk_.v += walk_.dv;
        return texel;
    }

private:
    [[nodiscard]] [[gnu::always_inline]] const Pixel* rowAt(int row) const {
        return pixels_ + static_cast<std::size_t>(Clamped ? std::clamp(row, 0, lastRow_) : row) * width_;
    }

    [[nodiscard]] [[gnu::always_inline]] int column(int x) const {
        return Clamped ? std::clamp(x, 0, lastColumn_) : x;
    }

    [[nodiscard]] [[gnu::always_inline]] Pixel nearest() const {
        return rowAt(
            static_cast<int>(walk_.v >> kFractionBits))[column(static_cast<int>(walk_.u >> kFractionBits))];
    }

    [[nodiscard]] [[gnu::always_inline]] Pixel filtered() const {
        const std::int64_t u = walk_.u + kWeightRounding;
        const std::int64_t v = walk_.v + kWeightRounding;
        const int x = static_cast<int>(u >> kFractionBits);
        const int y = static_cast<int>(v >> kFractionBits);
        const auto fx = static_cast<Pixel>(u >> kWeightShift) & kWeightMask;
        const auto fy = static_cast<Pixel>(v >> kWeightShift) & kWeightMask;
        const Pixel* top = rowAt(y);
        const int left = column(x);
        if (fx == 0 && fy == 0)
            return top[left];
        const Pixel* bottom = rowAt(y + 1);
        const int right = column(x + 1);
        return filterQuad(top[left], top[right], bottom[left], bottom[right], fx, fy);
    }

    const Pixel* pixels_;
    std::size_t width_;
    int lastColumn_;
    int lastRow_;
    TexelWalk walk_;
};

// The corners' colours across a span, interpolated.
class Shades {
public:
    Shades(const Triangle& t, double x, double y) {
        for (std::size_t i = 0; i < channels_.size(); ++i) {
            channels_[i] = toFixed(t.color[i].valueAt(x, y));
            steps_[i] = toFixed(t.color[i].dx);
        }
    }

    Pixel next() {
        std::array<std::uint8_t, 4> c{};
        for (std::size_t i = 0; i < channels_.size(); ++i) {
            c[i] =
                static_cast<std::uint8_t>(std::clamp<std::int64_t>(channels_[i] >> kFractionBits, 0, kFull));
            channels_[i] += steps_[i];
        }
        return SoftwareCanvas::pack(c[0], c[1], c[2], c[3]);
    }

private:
    std::array<std::int64_t, 4> channels_{};
    std::array<std::int64_t, 4> steps_{};
};

// One colour for the whole span.
class Flat {
public:
    explicit Flat(Pixel color) : color_(color) {}
    [[gnu::always_inline]] Pixel next() const { return color_; }

private:
    Pixel color_;
};

template <class Source, class Write>
void writeSpan(Pixel* dst, int count, Source source, Write write) {
    for (int i = 0; i < count; ++i)
        write(dst[i], source.next());
}

template <class Source, class Write>
void textureSpan(Pixel* dst, int count, Source texels, const Triangle& t, double x, double y, Write write) {
    constexpr Pixel kWhite = 0xFFFFFFFF;
    if (!t.oneColor) {
        Shades shades(t, x, y);
        for (int i = 0; i < count; ++i)
            write(dst[i], modulate(texels.next(), shades.next()));
    } else if (t.color0 == kWhite) {
        writeSpan(dst, count, texels, write);
    } else {
        for (int i = 0; i < count; ++i)
            write(dst[i], modulate(texels.next(), t.color0));
    }
}

// The steps i in [0, count) at which start + i · step lies in [low, high), as [first, end).
std::pair<int, int> stepsWithin(std::int64_t start, std::int64_t step, std::int64_t low, std::int64_t high,
                                int count) {
    const auto floorDivide = [](std::int64_t n, std::int64_t d) {
        return n / d - ((n % d != 0) && ((n < 0) != (d < 0)) ? 1 : 0);
    };
    std::int64_t first = 0;
    std::int64_t end = count;
    if (step == 0) {
        end = start >= low && start < high ? count : 0;
    } else if (step > 0) {
        first = -floorDivide(start - low, step);
        end = -floorDivide(start - high, step);
    } else {
        first = floorDivide(start - high, -step) + 1;
        end = floorDivide(start - low, -step) + 1;
    }
    first = std::clamp<std::int64_t>(first, 0, count);
    end = std::clamp<std::int64_t>(end, first, count);
    return {static_cast<int>(first), static_cast<int>(end)};
}

// The steps of a linear walk whose four texels all lie inside the picture, as [first, end): there the
// edge clamps can be left out.
std::pair<int, int> stepsInside(const TexelWalk& walk, int count, const SoftwareCanvas& texture) {
    const auto within = [&](std::int64_t start, std::int64_t step, int size) {
        // The texel and the next one inside: (start + rounding) >> 16 in [0, size - 2].
        const std::int64_t high = (static_cast<std::int64_t>(size) - 1) << kFractionBits;
        return stepsWithin(start, step, -kWeightRounding, high - kWeightRounding, count);
    };
    const auto [uFirst, uEnd] = within(walk.u, walk.du, texture.getWidth());
    const auto [vFirst, vEnd] = within(walk.v, walk.dv, texture.getHeight());
    const int first = std::max(uFirst, vFirst);
    const int end = std::min(uEnd, vEnd);
    return first < end ? std::pair{first, end} : std::pair{count, count};
}

// Texels [from, to) of a linearly filtered span.
template <bool Clamped, class Write>
void filteredPart(Pixel* dst, int from, int to, const SoftwareCanvas& texture, TexelWalk walk,
                  const Triangle& t, double x, double y, Write write) {
    if (from >= to)
        return;
    walk.u += walk.du * from;
    walk.v += walk.dv * from;
    textureSpan(dst + from, to - from, Texels<true, Clamped>(texture, walk), t, x + from, y, write);
}

template <class Write>
void drawSpan(Pixel* row, int x, int count, double y, const Triangle& t, const RasterCommand& command,
              Write write) {
    // Attributes are sampled at pixel centres, relative to the top corner.
    const double cx = x + 0.5 - t.corners[0]->position.x;
    const double cy = y - t.corners[0]->position.y;
    Pixel* dst = row + x;
    if (!command.texture) {
        if (t.oneColor)
            writeSpan(dst, count, Flat(t.color0), write);
        else
            writeSpan(dst, count, Shades(t, cx, cy), write);
        return;
    }
    const SoftwareCanvas& texture = *command.texture;
    const TexelWalk walk{toFixed(t.u.valueAt(cx, cy)), toFixed(t.v.valueAt(cx, cy)), toFixed(t.u.dx),
                         toFixed(t.v.dx)};
    if (!command.linear) {
        textureSpan(dst, count, Texels<false, true>(texture, walk), t, cx, cy, write);
        return;
    }
    // Only the ends of a span showing a whole picture reach past its edge.
    const auto [first, end] = stepsInside(walk, count, texture);
    filteredPart<true>(dst, 0, first, texture, walk, t, cx, cy, write);
    filteredPart<false>(dst, first, end, texture, walk, t, cx, cy, write);
    filteredPart<true>(dst, end, count, texture, walk, t, cx, cy, write);
}

// Fills the rows of `area` the triangle covers, span by span.
template <class Write>
void fillTriangle(SoftwareCanvas& target, const Triangle& t, const PixelRect& area,
                  const RasterCommand& command, Write write) {
    const auto& [top, middle, bottom] = t.corners;
    const auto rowAfter = [&command](float y) {
        const double centre = std::clamp(static_cast<double>(y) - 0.5, -kFarthestRow, kFarthestRow);
        return static_cast<int>(command.bottomEdgesIn ? std::floor(centre) + 1 : std::ceil(centre));
    };
    const int firstRow = std::max(rowAfter(top->position.y), area.y);
    const int endRow = std::min(rowAfter(bottom->position.y), area.y + area.h);
    for (int row = firstRow; row < endRow; ++row) {
        const double y = row + 0.5;
        const double longEdge = crossing(top, bottom, y);
        // A flat bottom is no edge to cross: its row (when bottom edges are in) meets the upper one.
        const bool upper = y < middle->position.y || middle->position.y >= bottom->position.y;
        const double shortEdge = upper ? crossing(top, middle, y) : crossing(middle, bottom, y);
        const double left = std::min(longEdge, shortEdge);
        const double right = std::max(longEdge, shortEdge);
        const int first = std::max(static_cast<int>(std::ceil(std::max(left - 0.5, -kFarthestRow))), area.x);
        const int end =
            std::min(static_cast<int>(std::ceil(std::min(right - 0.5, kFarthestRow))), area.x + area.w);
        if (first < end)
            drawSpan(target.row(row), first, end - first, y, t, command, write);
    }
}

// The pixels a triangle's corners span, cut to `area`.
PixelRect boundsIn(const SDL_Vertex* a, const SDL_Vertex* b, const SDL_Vertex* c, const PixelRect& area) {
    const float left = std::min({a->position.x, b->position.x, c->position.x});
    const float right = std::max({a->position.x, b->position.x, c->position.x});
    const float top = std::min({a->position.y, b->position.y, c->position.y});
    const float bottom = std::max({a->position.y, b->position.y, c->position.y});
    const auto inside = [](float value, int low, int high) {
        return static_cast<int>(std::clamp(value, static_cast<float>(low), static_cast<float>(high)));
    };
    const int x0 = inside(std::floor(left), area.x, area.x + area.w);
    const int x1 = inside(std::ceil(right), area.x, area.x + area.w);
    const int y0 = inside(std::floor(top), area.y, area.y + area.h);
    const int y1 = inside(std::ceil(bottom), area.y, area.y + area.h);
    return PixelRect{x0, y0, x1 - x0, y1 - y0};
}

template <class Write>
void drawTriangles(SoftwareCanvas& target, const RasterCommand& command, const PixelRect& area, Write write) {
    Triangle triangle;
    for (int i = 0; i + 2 < command.indexCount; i += 3) {
        const SDL_Vertex* a = command.vertices + command.indices[i];
        const SDL_Vertex* b = command.vertices + command.indices[i + 1];
        const SDL_Vertex* c = command.vertices + command.indices[i + 2];
        if (boundsIn(a, b, c, area).isEmpty() || !setUp(triangle, a, b, c, command.texture, command.linear))
            continue;
        fillTriangle(target, triangle, area, command, write);
    }
}

}  // namespace

void TriangleRasteriser::draw(SoftwareCanvas& target, const RasterCommand& command, int top, int bottom) {
    const PixelRect band{0, top, target.getWidth(), bottom - top};
    const PixelRect area = command.clip.intersection(band).intersection(target.bounds());
    if (area.isEmpty() || !command.vertices || !command.indices)
        return;
    if (command.texture && (command.texture->getWidth() <= 0 || command.texture->getHeight() <= 0))
        return;
    switch (command.blend) {
        case BlendMode::Opaque:
            drawTriangles(target, command, area, replace);
            return;
        case BlendMode::Additive:
            drawTriangles(target, command, area, blendAdditive);
            return;
        case BlendMode::Normal:
            break;
    }
    drawTriangles(target, command, area, blendNormal);
}

}  // namespace engine
