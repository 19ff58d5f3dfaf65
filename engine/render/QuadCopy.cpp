#include "engine/render/QuadCopy.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

constexpr int kCorners = 4;
// Texture coordinates are floats: a whole pixel of a 4096-pixel sheet comes back within a hundredth.
constexpr float kPixelTolerance = 0.01f;
// How far from a right angle the quad's sides may be (cosine), and the smallest side drawn this way.
constexpr float kRightAngleTolerance = 1e-3f;
constexpr float kSmallestSide = 0.5f;
constexpr double kDegreesPerRadian = 180.0 / 3.14159265358979323846;

struct TexturePixel {
    float x = 0.f;
    float y = 0.f;
};

bool sameColor(const SDL_Color& a, const SDL_Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

bool near(float a, float b) {
    return std::fabs(a - b) <= kPixelTolerance;
}

bool isWholePixel(float value) {
    return near(value, std::round(value));
}

// The corner whose texture pixel is (x, y), or -1.
int cornerAt(const std::array<TexturePixel, kCorners>& pixels, float x, float y) {
    for (int i = 0; i < kCorners; ++i) {
        if (near(pixels[static_cast<std::size_t>(i)].x, x) && near(pixels[static_cast<std::size_t>(i)].y, y))
            return i;
    }
    return -1;
}

}  // namespace

std::optional<QuadCopy> QuadCopy::fromQuad(const SDL_Vertex* quad, int textureWidth, int textureHeight) {
    std::array<TexturePixel, kCorners> pixels;
    for (int i = 0; i < kCorners; ++i) {
        if (!sameColor(quad[i].color, quad[0].color))
            return std::nullopt;
        pixels[static_cast<std::size_t>(i)] = {quad[i].tex_coord.x * static_cast<float>(textureWidth),
                                               quad[i].tex_coord.y * static_cast<float>(textureHeight)};
    }
    const auto [minX, maxX] = std::minmax({pixels[0].x, pixels[1].x, pixels[2].x, pixels[3].x});
    const auto [minY, maxY] = std::minmax({pixels[0].y, pixels[1].y, pixels[2].y, pixels[3].y});
    if (!isWholePixel(minX) || !isWholePixel(maxX) || !isWholePixel(minY) || !isWholePixel(maxY))
        return std::nullopt;
    // The screen corners showing the rectangle's top-left, top-right and bottom-left texture pixels.
    const int topLeft = cornerAt(pixels, minX, minY);
    const int topRight = cornerAt(pixels, maxX, minY);
    const int bottomLeft = cornerAt(pixels, minX, maxY);
    const int bottomRight = cornerAt(pixels, maxX, maxY);
    if (topLeft < 0 || topRight < 0 || bottomLeft < 0 || bottomRight < 0)
        return std::nullopt;
    const SDL_FPoint origin = quad[topLeft].position;
    const SDL_FPoint across{quad[topRight].position.x - origin.x, quad[topRight].position.y - origin.y};
    const SDL_FPoint down{quad[bottomLeft].position.x - origin.x, quad[bottomLeft].position.y - origin.y};
    const float width = std::hypot(across.x, across.y);
    const float height = std::hypot(down.x, down.y);
    if (width < kSmallestSide || height < kSmallestSide ||
        std::fabs(across.x * down.x + across.y * down.y) > kRightAngleTolerance * width * height) {
        return std::nullopt;
    }
    // Turned clockwise by `degrees`, the rectangle's own down is (-sin, cos); pointing the other way,
    // the picture is mirrored top to bottom.
    const float cosine = across.x / width;
    const float sine = across.y / width;
    const bool mirrored = -sine * down.x + cosine * down.y < 0.f;
    const SDL_FPoint centre{origin.x + (across.x + down.x) / 2.f, origin.y + (across.y + down.y) / 2.f};
    QuadCopy copy;
    copy.source =
        SDL_Rect{static_cast<int>(std::lround(minX)), static_cast<int>(std::lround(minY)),
                 static_cast<int>(std::lround(maxX - minX)), static_cast<int>(std::lround(maxY - minY))};
    copy.destination = SDL_FRect{centre.x - width / 2.f, centre.y - height / 2.f, width, height};
    copy.degrees = std::atan2(static_cast<double>(sine), static_cast<double>(cosine)) * kDegreesPerRadian;
    copy.flip = mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE;
    // Half a turn is a mirror both ways: a picture flipped left to right then copies unturned.
    if (sine == 0.f && cosine < 0.f) {
        copy.degrees = 0.0;
        copy.flip = static_cast<SDL_RendererFlip>(copy.flip ^ (SDL_FLIP_HORIZONTAL | SDL_FLIP_VERTICAL));
    }
    copy.color = quad[0].color;
    return copy;
}

}  // namespace engine
