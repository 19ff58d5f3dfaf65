/*
 * Checks which textured quads QuadCopy::fromQuad reduces to one rectangular copy with a source,
 * destination, angle and flip, and which it turns down. Corners are written in screen and texture
 * pixels; quadOf turns them into SDL vertices, which go to fromQuad along with the texture's size.
 * One test compares the fields of accepted copies, the other expects an empty result.
 */
#include "engine/render/QuadCopy.h"

#include <gtest/gtest.h>

#include <array>

using namespace engine;

namespace {

// Divides the texture coordinates in quadOf and is the size given to fromQuad; the two must agree
// or the source rectangles come back scaled.
constexpr int kTextureSide = 100;
constexpr SDL_Color kWhite{255, 255, 255, 255};

struct Corner {
    float x, y;  // screen pixels, y down
    float u, v;  // texture pixels
};

std::array<SDL_Vertex, 4> quadOf(const std::array<Corner, 4>& corners, SDL_Color color = kWhite) {
    std::array<SDL_Vertex, 4> quad{};
    for (std::size_t i = 0; i < quad.size(); ++i) {
        // SDL takes texture coordinates as fractions of the texture: pixel 30 of 100 goes in as
        // 0.3.
        quad[i] = SDL_Vertex{
            {corners[i].x, corners[i].y}, color, {corners[i].u / kTextureSide, corners[i].v / kTextureSide}};
    }
    return quad;
}

}  // namespace

// Each quad shows the texture's 20 × 10 pixels at (10, 30), in corner order bottom-left, bottom-right,
// top-right, top-left as sprites send them.
TEST(QuadCopyTest, TurnsAndMirrorsOfARectangleBecomeOneCopy) {
    struct Case {
        const char* what;
        std::array<Corner, 4> corners;
        // The rectangle before its turn about its own centre. The quarter turn covers x 50..70 and
        // y 50..90 on screen, centre (60, 70); unturned, 40 × 20 about that centre starts at (40,
        // 60).
        SDL_FRect destination;
        double degrees;
        SDL_RendererFlip flip;
    };
    const Case cases[] = {
        {"upright",
         {{{50, 70, 10, 40}, {90, 70, 30, 40}, {90, 50, 30, 30}, {50, 50, 10, 30}}},
         {50, 50, 40, 20},
         0.0,
         SDL_FLIP_NONE},
        {"mirrored left to right",
         {{{50, 70, 30, 40}, {90, 70, 10, 40}, {90, 50, 10, 30}, {50, 50, 30, 30}}},
         {50, 50, 40, 20},
         0.0,
         SDL_FLIP_HORIZONTAL},
        {"mirrored top to bottom",
         {{{50, 70, 10, 30}, {90, 70, 30, 30}, {90, 50, 30, 40}, {50, 50, 10, 40}}},
         {50, 50, 40, 20},
         0.0,
         SDL_FLIP_VERTICAL},
        // The picture's top edge runs down the screen's right side: a quarter turn clockwise.
        {"a quarter turn",
         {{{50, 90, 30, 40}, {70, 90, 30, 30}, {70, 50, 10, 30}, {50, 50, 10, 40}}},
         {40, 60, 40, 20},
         90.0,
         SDL_FLIP_NONE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::array<SDL_Vertex, 4> quad = quadOf(c.corners);
        const std::optional<QuadCopy> copy = QuadCopy::fromQuad(quad.data(), kTextureSide, kTextureSide);
        ASSERT_TRUE(copy);
        // The source must come back as exact whole pixels although the corners passed through
        // float fractions; the destination may round.
        EXPECT_EQ(copy->source.x, 10);
        EXPECT_EQ(copy->source.y, 30);
        EXPECT_EQ(copy->source.w, 20);
        EXPECT_EQ(copy->source.h, 10);
        EXPECT_NEAR(copy->destination.x, c.destination.x, 1e-3);
        EXPECT_NEAR(copy->destination.y, c.destination.y, 1e-3);
        EXPECT_NEAR(copy->destination.w, c.destination.w, 1e-3);
        EXPECT_NEAR(copy->destination.h, c.destination.h, 1e-3);
        EXPECT_NEAR(copy->degrees, c.degrees, 1e-6);
        EXPECT_EQ(copy->flip, c.flip);
    }
}

TEST(QuadCopyTest, WhatNoCopyCanDrawStaysGeometry) {
    const std::array<Corner, 4> upright{
        {{50, 70, 10, 40}, {90, 70, 30, 40}, {90, 50, 30, 30}, {50, 50, 10, 30}}};
    struct Case {
        const char* what;
        std::array<Corner, 4> corners;
    };
    // In turn: the top edge slides 10 pixels right, so the corners form no rectangle; u starts at
    // 10.5, between whole pixels; both x values are 50, so the width is zero.
    const Case cases[] = {
        {"skewed", {{{50, 70, 10, 40}, {90, 70, 30, 40}, {100, 50, 30, 30}, {60, 50, 10, 30}}}},
        {"half a texture pixel in",
         {{{50, 70, 10.5f, 40}, {90, 70, 30, 40}, {90, 50, 30, 30}, {50, 50, 10.5f, 30}}}},
        {"empty", {{{50, 70, 10, 40}, {50, 70, 30, 40}, {50, 50, 30, 30}, {50, 50, 10, 30}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::array<SDL_Vertex, 4> quad = quadOf(c.corners);
        EXPECT_FALSE(QuadCopy::fromQuad(quad.data(), kTextureSide, kTextureSide));
    }
    std::array<SDL_Vertex, 4> shaded = quadOf(upright);
    // The upright quad alone would pass, so this corner's colour is what rules it out: a copy has
    // one tint for the whole picture and cannot blend between corners.
    shaded[2].color = SDL_Color{255, 0, 0, 255};
    EXPECT_FALSE(QuadCopy::fromQuad(shaded.data(), kTextureSide, kTextureSide));
}
