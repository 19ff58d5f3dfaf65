#pragma once

#include "engine/formats/SkeletonData.h"

// A small skeleton that shows every kind of timeline: a chain root → arm → hand, a body square on the
// root and a title on the hand whose picture the "fr" skin swaps. Bounds (-50, -50, 100, 100).
//   "wave"    looping 1 s: the arm turns 0° → 90° linearly, the hand moves 0 → (0, 10);
//   "grow"    once 0.5 s: the root scales 1 → 2;
//   "curved"  1 s: the arm turns 0° → 100° along an ease-in-out Bezier (0.42, 0, 0.58, 1);
//   "blink"   1 s: the title is hidden from 0.5 s, its colour steps to half alpha at 0.5 s.
inline engine::SkeletonData chainSkeleton() {
    using namespace engine;
    SkeletonData data;
    data.bounds = Rect(-50.f, -50.f, 100.f, 100.f);
    data.bones = {{"root", -1, {}, 0.f, {1.f, 1.f}},
                  {"arm", 0, {10.f, 0.f}, 0.f, {1.f, 1.f}},
                  {"hand", 1, {20.f, 0.f}, 0.f, {1.f, 1.f}}};
    data.slots = {{"body", 0, "square", Color4B{}}, {"title", 2, "title", Color4B{}}};
    data.skins = {{"default",
                   {{0, "square", "red", {}, 0.f, {1.f, 1.f}, Size(20.f, 20.f)},
                    {1, "title", "green", {0.f, 15.f}, 0.f, {1.f, 1.f}, Size(20.f, 10.f)}}},
                  {"fr", {{1, "title", "blue", {0.f, 15.f}, 0.f, {1.f, 1.f}, Size(20.f, 10.f)}}}};
    const SkeletonCurve linear;
    const SkeletonCurve stepped{SkeletonCurve::Kind::Stepped};
    const SkeletonCurve easeInOut{SkeletonCurve::Kind::Bezier, 0.42f, 0.f, 0.58f, 1.f};
    SkeletonAnimationData wave{"wave", 1.f, {}, {}};
    wave.bones.push_back({1, {{0.f, 0.f, linear}, {1.f, 90.f, linear}}, {}, {}});
    wave.bones.push_back({2, {}, {{0.f, Vec2(), linear}, {1.f, Vec2(0.f, 10.f), linear}}, {}});
    SkeletonAnimationData grow{"grow", 0.5f, {}, {}};
    grow.bones.push_back({0, {}, {}, {{0.f, Vec2(1.f, 1.f), linear}, {0.5f, Vec2(2.f, 2.f), linear}}});
    SkeletonAnimationData curved{"curved", 1.f, {}, {}};
    curved.bones.push_back({1, {{0.f, 0.f, easeInOut}, {1.f, 100.f, linear}}, {}, {}});
    SkeletonAnimationData blink{"blink", 1.f, {}, {}};
    blink.slots.push_back({1,
                           {{0.f, "title", linear}, {0.5f, "", linear}},
                           {{0.f, Color4B{}, stepped}, {0.5f, Color4B{255, 255, 255, 128}, linear}}});
    data.animations = {wave, grow, curved, blink};
    return data;
}

// The atlas of chainSkeleton: four 20 × 20 quarters of one 40 × 40 picture.
inline engine::SkeletonAtlasData chainAtlas(const std::string& image = "quarters.png") {
    using engine::Rect;
    return {image,
            {{"red", Rect(0.f, 0.f, 20.f, 20.f)},
             {"green", Rect(20.f, 0.f, 20.f, 20.f)},
             {"blue", Rect(0.f, 20.f, 20.f, 20.f)},
             {"white", Rect(20.f, 20.f, 20.f, 20.f)}}};
}
