// The mode music of the generated pack, decoded the way the game's mixer decodes it: long enough not to
// wear on a parent, gentle, with a softer bridge, and seamless where the loop jumps from the end back
// to the start.
#include <gtest/gtest.h>
#include <mpg123.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Harmony.h"
#include "Score.h"
#include "families/MusicLoops.h"
#include "tools/PackFiles.h"

namespace {

using assetgen::ChordSpan;
using assetgen::Harmony;
using assetgen::MusicLoops;

constexpr long kRate = 44100;

// The mono samples of the pack's MP3 at `relativePath`, with the encoder's delay and padding trimmed as
// the player trims them.
std::vector<float> decode(const std::string& relativePath) {
    std::vector<float> samples;
    mpg123_handle* handle = mpg123_new(nullptr, nullptr);
    if (!handle)
        return samples;
    mpg123_param(handle, MPG123_FLAGS, MPG123_FORCE_FLOAT | MPG123_GAPLESS | MPG123_QUIET, 0.0);
    if (mpg123_open(handle, (packfiles::kResources + relativePath).c_str()) == MPG123_OK) {
        std::vector<unsigned char> buffer(1 << 16);
        std::size_t done = 0;
        int status = MPG123_OK;
        do {
            status = mpg123_read(handle, buffer.data(), buffer.size(), &done);
            const auto* first = reinterpret_cast<const float*>(buffer.data());
            samples.insert(samples.end(), first, first + done / sizeof(float));
        } while (status == MPG123_OK || status == MPG123_NEW_FORMAT);
        mpg123_close(handle);
    }
    mpg123_delete(handle);
    return samples;
}

double decibels(double power) {
    return 10.0 * std::log10(std::max(power, 1e-12));
}

// Mean power, in dB of full scale, of the samples from `first` for `count`.
double levelOf(const std::vector<float>& samples, std::size_t first, std::size_t count) {
    double sum = 0;
    for (std::size_t i = first; i < first + count; ++i)
        sum += static_cast<double>(samples[i]) * samples[i];
    return decibels(sum / static_cast<double>(count));
}

double largestStep(const std::vector<float>& samples, std::size_t first, std::size_t count) {
    double step = 0;
    for (std::size_t i = first + 1; i < first + count; ++i)
        step = std::max(step, static_cast<double>(std::fabs(samples[i] - samples[i - 1])));
    return step;
}

TEST(MusicLoops, EachPieceLastsOverAMinuteAndLoopsWithoutAClickOrAGap) {
    mpg123_init();
    for (const MusicLoops::Tune& tune : MusicLoops::tunes()) {
        SCOPED_TRACE(tune.path);
        const std::vector<float> samples = decode(tune.path);
        const double seconds = static_cast<double>(samples.size()) / kRate;
        EXPECT_GE(seconds, 60.0);
        // The padding the encoder adds is trimmed, or the loop would stutter once a minute.
        EXPECT_NEAR(seconds, MusicLoops::lengthInSeconds(tune), 0.01);
        if (seconds < 1.0)
            continue;

        // Across the joint the wave moves no more than it does anywhere in the 20 ms on either side.
        const std::size_t near = kRate / 50, last = samples.size() - 1;
        const double joint = std::fabs(samples[last] - samples[0]);
        const double around =
            std::max(largestStep(samples, last - near, near), largestStep(samples, 0, near));
        EXPECT_LE(joint, around * 1.5) << "a click where the loop starts again";
        // And the sound carries on: no silent gap before the start comes back.
        const std::size_t quarter = kRate / 4;
        const double ending = levelOf(samples, samples.size() - quarter, quarter);
        const double opening = levelOf(samples, 0, quarter);
        EXPECT_GT(ending, -35.0);
        EXPECT_NEAR(ending, opening, 8.0);
    }
}

TEST(MusicLoops, EachPieceIsGentleAndHasASofterBridge) {
    mpg123_init();
    for (const MusicLoops::Tune& tune : MusicLoops::tunes()) {
        SCOPED_TRACE(tune.path);
        const std::vector<float> samples = decode(tune.path);
        ASSERT_GT(samples.size(), static_cast<std::size_t>(10 * kRate));
        double peak = 0;
        for (const float sample : samples)
            peak = std::max(peak, static_cast<double>(std::fabs(sample)));
        EXPECT_LT(20.0 * std::log10(peak), -3.0) << "room left below full scale";
        const double whole = levelOf(samples, 0, samples.size());
        EXPECT_GT(whole, -26.0);
        EXPECT_LT(whole, -12.0);
        // Four-second stretches: the bridge is audibly softer than the theme, yet nothing drops out.
        const std::size_t window = 4 * kRate;
        double loudest = -200, softest = 0;
        for (std::size_t first = 0; first + window <= samples.size(); first += window) {
            const double level = levelOf(samples, first, window);
            loudest = std::max(loudest, level);
            softest = std::min(softest, level);
        }
        EXPECT_GT(loudest - softest, 2.5);
        EXPECT_LT(loudest - softest, 12.0);
    }
}

TEST(MusicLoops, EverySectionsMelodyAndChordsFillTheSameWholeBars) {
    for (const MusicLoops::Tune& tune : MusicLoops::tunes()) {
        SCOPED_TRACE(tune.path);
        EXPECT_GE(tune.sections.size(), 3u);
        for (const MusicLoops::Section& section : tune.sections) {
            const double melody = assetgen::Score::lengthInBeats(section.melody);
            EXPECT_EQ(melody, Harmony::lengthInBeats(section.chords)) << section.melody;
            EXPECT_EQ(std::fmod(melody, tune.beatsPerBar), 0.0) << section.melody;
        }
    }
}

TEST(Harmony, ReadsChordNamesAndSkipsWhatItCannotRead) {
    const struct {
        const char* text;
        int root;
        std::vector<int> intervals;
        double beats;
    } cases[] = {
        {"C:4", 0, {0, 4, 7}, 4},       {"Dm:2", 2, {0, 3, 7}, 2},  {"Bb:3", 10, {0, 4, 7}, 3},
        {"F#7:1", 6, {0, 4, 7, 10}, 1}, {"Cb:1", 11, {0, 4, 7}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::vector<ChordSpan> chords = Harmony::parse(c.text);
        ASSERT_EQ(chords.size(), 1u);
        EXPECT_EQ(chords[0].root, c.root);
        EXPECT_EQ(chords[0].intervals, c.intervals);
        EXPECT_EQ(chords[0].beats, c.beats);
    }
    // Unknown qualities, letters and lengths are skipped, and the next chord starts where they would have.
    const std::vector<ChordSpan> read = Harmony::parse("C:2 | Hm:2 Csus:1 G:0 G:x F:2");
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[1].root, 5);
    EXPECT_EQ(read[1].startBeat, 2.0);
}

TEST(Harmony, AccompanimentStaysInItsRangeAndInsideItsChord) {
    const std::vector<ChordSpan> chords = Harmony::parse("C:3 | F:3 | G7:3 | Am:3");
    for (const Harmony::Pattern pattern : {Harmony::Pattern::Bounce, Harmony::Pattern::Waltz,
                                           Harmony::Pattern::Flowing, Harmony::Pattern::Held}) {
        SCOPED_TRACE(static_cast<int>(pattern));
        for (const bool low : {true, false}) {
            const std::vector<assetgen::ScoreNote> notes =
                low ? Harmony::bass(chords, pattern, 3) : Harmony::middle(chords, pattern, 3);
            ASSERT_FALSE(notes.empty());
            for (const assetgen::ScoreNote& note : notes) {
                EXPECT_GE(note.midi, low ? 40 : 55);
                // The flowing line reaches an octave above its lowest tone.
                EXPECT_LE(note.midi, low ? 58 : 78);
                EXPECT_LE(note.startBeat + note.lengthBeats, 12.0 + 1e-9);
                const ChordSpan& chord = chords[static_cast<std::size_t>(note.startBeat / 3)];
                const int interval = ((note.midi - chord.root) % 12 + 12) % 12;
                EXPECT_NE(std::find(chord.intervals.begin(), chord.intervals.end(), interval),
                          chord.intervals.end())
                    << note.midi << " at " << note.startBeat;
            }
        }
    }
}

}  // namespace
