/*
 * Feeds blocks of constant samples through OutputFade and reads the gain of each frame from the
 * result, to check that fades end exactly on target and never jump, even when one is turned round
 * halfway.
 */
#include "engine/audio/OutputFade.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

using engine::OutputFade;

namespace {

// One frame lasts a millisecond, so a fade of 0.01 seconds takes ten frames.
constexpr int kRate = 1000;
constexpr int16_t kLoud = 10000;

// Stereo frames of one loud level, faded, read back as the gain of each frame.
std::vector<float> gainsOver(OutputFade& fade, std::size_t frames, bool* silent = nullptr) {
    std::vector<int16_t> samples(frames * 2, kLoud);
    const bool reached = fade.apply(samples.data(), frames, 2);
    if (silent)
        *silent = reached;
    std::vector<float> gains;
    for (std::size_t frame = 0; frame < frames; ++frame) {
        EXPECT_EQ(samples[frame * 2], samples[frame * 2 + 1]) << "both channels alike";
        gains.push_back(static_cast<float>(samples[frame * 2]) / kLoud);
    }
    return gains;
}

// `from` is the gain before the block, so a jump at the border between two blocks is caught too.
void expectSmooth(const std::vector<float>& gains, float from, float biggestStep) {
    float last = from;
    for (float gain : gains) {
        EXPECT_LE(std::abs(gain - last), biggestStep + 1e-3f);
        last = gain;
    }
}

}  // namespace

TEST(OutputFadeTest, FadesOutToSilenceAndBackInWithoutAJump) {
    OutputFade fade(kRate);
    bool silent = true;
    EXPECT_EQ(gainsOver(fade, 4, &silent), std::vector<float>(4, 1.f)) << "untouched until asked";
    EXPECT_FALSE(silent);

    fade.fadeTo(0.f, 0.01f);  // ten frames
    const std::vector<float> out = gainsOver(fade, 6, &silent);
    EXPECT_FALSE(silent) << "not there yet";
    expectSmooth(out, 1.f, 0.1f);
    // Six steps of 0.1 down from 1.
    EXPECT_NEAR(out.back(), 0.4f, 1e-3f);

    // Coming back before the end turns round from where the gain is.
    fade.fadeTo(1.f, 0.01f);
    // Twelve frames outlast the ten of the fade, so the gain must have arrived.
    const std::vector<float> back = gainsOver(fade, 12, &silent);
    EXPECT_FALSE(silent);
    expectSmooth(back, 0.4f, 0.1f);
    EXPECT_EQ(back.back(), 1.f);

    fade.fadeTo(0.f, 0.01f);
    const std::vector<float> down = gainsOver(fade, 15, &silent);
    EXPECT_TRUE(silent);
    EXPECT_EQ(down.back(), 0.f);
    EXPECT_EQ(gainsOver(fade, 3), std::vector<float>(3, 0.f)) << "silence stays";
}
