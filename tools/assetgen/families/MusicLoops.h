#pragma once

#include <string>
#include <vector>

#include "AssetFamily.h"
#include "Harmony.h"

namespace assetgen {

// The mode music in "Music/": "easy.mp3", "normal.mp3" and "hard.mp3", gentle pieces of a little over a
// minute each. A piece is a row of sections (a theme, its answer, a soft bridge); notes ring across the
// end into the start, so each file loops without a seam.
class MusicLoops : public AssetFamily {
public:
    [[nodiscard]] std::string name() const override { return "music loops"; }
    bool generate(GenerationContext& context) override;

    // The voices a section is played with.
    enum class Mood {
        // Music box over plucked chords and a round bass.
        Lively,
        // A soft whistle over held chords: the bridge.
        Gentle,
    };
    // A stretch of a piece: its melody in the Score notation and its chords in the Harmony notation,
    // both the same number of beats.
    struct Section {
        const char* melody;
        const char* chords;
        Harmony::Pattern pattern;
        Mood mood;
    };
    struct Tune {
        const char* path;
        double beatsPerMinute;
        int beatsPerBar;
        // In playing order; the last flows back into the first.
        std::vector<Section> sections;
    };
    [[nodiscard]] static const std::vector<Tune>& tunes();
    [[nodiscard]] static double lengthInSeconds(const Tune& tune);
    // The looped samples of `tune`.
    [[nodiscard]] static std::vector<float> render(const Tune& tune);
};

}  // namespace assetgen
