/*
 * Checks the text formats for skeletons and their atlases in both directions. A known good
 * skeleton or atlas comes from the fixture; it is written and read back for equality, or has one
 * thing spoiled first. The encoder is held to the same rules as the decoder, so bad data is
 * stopped before it becomes a file. Refusals show as an empty string from encode and an empty
 * optional from decode.
 */
#include "engine/formats/SkeletonFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/formats/SkeletonAtlasFile.h"
#include "engine/skeleton/SkeletonFixture.h"

using namespace engine;

TEST(SkeletonFile, WhatIsWrittenReadsBackTheSameAndTheSameDataGivesTheSameBytes) {
    const SkeletonData data = chainSkeleton();
    std::string error;
    const std::string bytes = SkeletonFile::encode(data, &error);
    ASSERT_FALSE(bytes.empty()) << error;
    // Leaving out the error pointer is allowed and must not change the bytes.
    EXPECT_EQ(SkeletonFile::encode(data), bytes);
    const std::optional<SkeletonData> back = SkeletonFile::decode(bytes, &error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(*back, data);
}

TEST(SkeletonFile, RefusesWhatItCouldNotReadBack) {
    struct Case {
        const char* what;
        void (*spoil)(SkeletonData&);
    };
    // The lambdas capture nothing, so they convert to the plain function pointer in Case. Each one
    // breaks a single rule, such as a parent having to come before its child in the bone list, or
    // key times having to rise.
    const Case cases[] = {
        {"not a number",
         [](SkeletonData& d) { d.bones[1].rotation = std::numeric_limits<float>::quiet_NaN(); }},
        {"too far", [](SkeletonData& d) { d.bones[1].position.x = 1e9f; }},
        {"parent after child", [](SkeletonData& d) { d.bones[0].parent = 2; }},
        {"slot on no bone", [](SkeletonData& d) { d.slots[0].bone = 7; }},
        {"keys out of order",
         [](SkeletonData& d) {
             std::swap(d.animations[0].bones[0].rotate[0].time, d.animations[0].bones[0].rotate[1].time);
         }},
        {"Bezier handle past the next key",
         [](SkeletonData& d) { d.animations[2].bones[0].rotate[0].curve.x1 = 1.5f; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case starts from a fresh skeleton, so one spoiled field cannot hide another.
        SkeletonData data = chainSkeleton();
        c.spoil(data);
        std::string error;
        EXPECT_TRUE(SkeletonFile::encode(data, &error).empty());
        EXPECT_FALSE(error.empty());
    }
}

TEST(SkeletonFile, RefusesMalformedFilesWithAReason) {
    const std::string good = SkeletonFile::encode(chainSkeleton());
    // Changes only the first match. If the text isn't in the encoded file, find gives npos and
    // replace throws std::out_of_range, so a case that no longer fits the format fails loudly
    // instead of testing an unchanged file.
    const auto replaced = [&good](const std::string& from, const std::string& to) {
        std::string text = good;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    struct Case {
        const char* what;
        std::string bytes;
    };
    // The cases run from broken text to well-formed text with wrong content. The deeply nested one
    // must come back as an ordinary error and not exhaust the stack. The last is one byte over the
    // size limit.
    const Case cases[] = {
        {"empty", ""},
        {"truncated", good.substr(0, good.size() / 2)},
        {"nested a million deep", std::string(1000000, '[') + std::string(1000000, ']')},
        {"another format", replaced("princess-skeleton", "princess-layout")},
        {"unknown parent", replaced("\"parent\":\"root\"", "\"parent\":\"nobody\"")},
        {"unknown slot in a skin", replaced("\"slot\":\"title\"", "\"slot\":\"nowhere\"")},
        {"a colour that is not hex", replaced("\"color\":[{\"time\":0.0,\"value\":\"ffffffff\"",
                                              "\"color\":[{\"time\":0.0,\"value\":\"ffffffzz\"")},
        {"a huge number", replaced("\"duration\":1.0", "\"duration\":1e300")},
        {"over the size limit", std::string(SkeletonFile::kMaxFileBytes + 1, ' ')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        EXPECT_FALSE(SkeletonFile::decode(c.bytes, &error));
        EXPECT_FALSE(error.empty());
    }
}

TEST(SkeletonAtlasFile, ReadsBackWhatItWritesAndKeepsThePictureBesideTheAtlas) {
    const SkeletonAtlasData atlas = chainAtlas();
    const std::string bytes = SkeletonAtlasFile::encode(atlas);
    ASSERT_FALSE(bytes.empty());
    EXPECT_EQ(SkeletonAtlasFile::decode(bytes), atlas);

    // The picture must be a bare file name in the atlas's own folder, so parent steps, absolute
    // paths, subfolders and an empty name are all refused.
    for (const char* image : {"../secret.png", "/etc/passwd", "sub/dir.png", "..", ""}) {
        SCOPED_TRACE(image);
        std::string error;
        EXPECT_TRUE(SkeletonAtlasFile::encode(chainAtlas(image), &error).empty());
        EXPECT_FALSE(error.empty());
    }
    SkeletonAtlasData outside = chainAtlas();
    // This region runs from x = 8000 to 8500, beyond what the encoder accepts.
    outside.regions[0].rect = Rect(8000.f, 0.f, 500.f, 20.f);
    EXPECT_TRUE(SkeletonAtlasFile::encode(outside).empty());
    // Format, version and image are present here, but there is no list of regions, and that alone
    // is enough to refuse the atlas.
    EXPECT_FALSE(
        SkeletonAtlasFile::decode("{\"format\":\"princess-atlas\",\"version\":1,\"image\":\"a.png\"}"));
}
