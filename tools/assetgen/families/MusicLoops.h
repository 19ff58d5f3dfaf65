#pragma once

#include <string>
#include <vector>

#include "AssetFamily.h"

namespace assetgen {

// The mode music in "Music/": "easy.mp3", "normal.mp3" and "hard.mp3", gentle music-box tunes of 8 to
// 16 seconds. Notes ring across the end into the start, so each file loops without a seam.
class MusicLoops : public AssetFamily {
public:
    [[nodiscard]] std::string name() const override { return "music loops"; }
    bool generate(GenerationContext& context) override;

    // A tune: a melody and an accompaniment of the same length, in the Score notation.
    struct Tune {
        const char* path;
        double beatsPerMinute;
        const char* melody;
        const char* accompaniment;
    };
    [[nodiscard]] static const std::vector<Tune>& tunes();
    // The looped samples of `tune`.
    [[nodiscard]] static std::vector<float> render(const Tune& tune);
};

}  // namespace assetgen
