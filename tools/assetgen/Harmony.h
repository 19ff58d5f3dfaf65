#pragma once

#include <string_view>
#include <vector>

#include "Score.h"

namespace assetgen {

// A chord held for a while: "Dm:2" is D minor for two beats.
struct ChordSpan {
    double startBeat = 0;
    double beats = 0;
    // Pitch class of the root (0 = C).
    int root = 0;
    // Semitones above the root, the root's 0 first.
    std::vector<int> intervals;
};

// Accompaniments written as chord names, "C:4 | F:2 G7:2": a root (A–G with an optional '#' or 'b'),
// then nothing for major, "m" for minor or "7" for a dominant seventh, a colon and the length in beats.
// The notes are worked out from the chords in one of a few patterns, so a tune only writes its harmony.
class Harmony {
public:
    // How the chords are played.
    enum class Pattern {
        // Bass on the first and third beats, a chord tone on every off-beat: a bouncy march.
        Bounce,
        // Bass on the bar's first beat, two chord tones on the others: a waltz.
        Waltz,
        // A chord broken into a rising and falling line of half beats, over a held bass.
        Flowing,
        // Every chord tone held for the chord's length, over a held bass: soft and still.
        Held,
    };

    // The chords of `text`; a chord that cannot be read is logged and skipped (its length is lost).
    [[nodiscard]] static std::vector<ChordSpan> parse(std::string_view text);
    // The beats `text` lasts.
    [[nodiscard]] static double lengthInBeats(std::string_view text);

    // The bass line and the middle voices of `chords` in `pattern`, in bars of `beatsPerBar`.
    [[nodiscard]] static std::vector<ScoreNote> bass(const std::vector<ChordSpan>& chords, Pattern pattern,
                                                     int beatsPerBar);
    [[nodiscard]] static std::vector<ScoreNote> middle(const std::vector<ChordSpan>& chords, Pattern pattern,
                                                       int beatsPerBar);
};

}  // namespace assetgen
