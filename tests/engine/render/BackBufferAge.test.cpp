/*
 * Pins down how a back buffer's age is judged: only an age of exactly 1 counts as holding the last
 * frame, and an unknown age counts as no.
 */
#include "engine/render/BackBufferAge.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

TEST(BackBufferAgeTest, OnlyTheVeryLastFrameMayBeDrawnOnInPart) {
    struct Case {
        const char* name;
        BackBufferAge::Age age;
        bool lastFrame;
    };
    const std::vector<Case> cases = {
        {"unknown", std::nullopt, false},
        {"the last frame", 1u, true},
        {"buffers taking turns", 2u, false},
        {"three buffers", 3u, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(BackBufferAge::isLastFrame(c.age), c.lastFrame);
    }
}

TEST(BackBufferAgeTest, AProbeReadsTheAgeFromWhichColourItFinds) {
    // The first flag gives 1, the second 2, and neither leaves the age unknown.
    EXPECT_EQ(BackBufferAge::ageFromProbe(true, false), 1u);
    EXPECT_EQ(BackBufferAge::ageFromProbe(false, true), 2u);
    EXPECT_EQ(BackBufferAge::ageFromProbe(false, false), std::nullopt);
}
