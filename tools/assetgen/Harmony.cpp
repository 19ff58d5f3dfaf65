/*
 * Turns chord names into timed notes for a bass line and middle voices. Each readable token
 * becomes a root and intervals, and parsing lays the chords end to end from beat 0. The bass and
 * middle builders walk those spans separately and share no state, so the parts match only when
 * both get the same chords, pattern and bar length.
 */
#include "Harmony.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/base/Log.h"

namespace assetgen {
namespace {

// The bass roots stay between E2 and D#3, the middle voices between G3 and F#4, so chords move by small
// steps instead of jumping with their roots.
constexpr int kLowestBass = 40;
constexpr int kLowestMiddle = 55;
constexpr int kOctave = 12;
constexpr int kFifth = 7;

// What is left of a name after root and accidental must equal a suffix whole, so row order does
// not matter. Each row needs at least three intervals, because the middle voices index three
// tones.
const struct {
    std::string_view suffix;
    std::vector<int> intervals;
} kQualities[] = {
    {"", {0, 4, 7}},
    {"m", {0, 3, 7}},
    {"7", {0, 4, 7, 10}},
};

std::optional<ChordSpan> readChord(std::string_view token) {
    const std::optional<Score::Timed> timed = Score::readTimed(token);
    if (!timed)
        return std::nullopt;
    ChordSpan chord;
    chord.beats = timed->beats;
    std::string_view name = timed->name;
    chord.root = Score::pitchClass(name[0]);
    if (chord.root < 0)
        return std::nullopt;
    name.remove_prefix(1);
    if (!name.empty() && (name[0] == '#' || name[0] == 'b')) {
        // A flat adds 11 rather than subtracting 1, which keeps the sum from going negative before
        // the modulo: Cb is (0 + 11) % 12 = 11.
        chord.root = (chord.root + (name[0] == '#' ? 1 : kOctave - 1)) % kOctave;
        name.remove_prefix(1);
    }
    for (const auto& quality : kQualities) {
        if (quality.suffix == name) {
            chord.intervals = quality.intervals;
            return chord;
        }
    }
    return std::nullopt;
}

// Parsing and measuring both read through here, so they skip the same tokens and agree on the
// total.
template <typename Visit>
void forEachChord(std::string_view text, Visit visit) {
    Score::forEachToken(text, [&](std::string_view token) {
        if (const std::optional<ChordSpan> chord = readChord(token))
            visit(*chord);
        else
            engine::log("assetgen: skipping unreadable chord '%.*s'", static_cast<int>(token.size()),
                        token.data());
    });
}

// Finds the root's pitch class in the octave from 40 up. 40 % 12 is 4, so E gives 40 and C gives
// 40 + (0 - 4 + 12) % 12 = 48.
int bassNote(const ChordSpan& chord) {
    return kLowestBass + (chord.root - kLowestBass % kOctave + kOctave) % kOctave;
}

// The chord's tones from low to high inside the middle octave.
std::vector<int> middleTones(const ChordSpan& chord) {
    // Each tone is folded into the octave by itself, so the root need not be lowest: C major comes
    // out as 60, 64, 55 and is sorted to 55, 60, 64.
    std::vector<int> tones;
    for (const int interval : chord.intervals)
        tones.push_back(kLowestMiddle +
                        (chord.root + interval - kLowestMiddle % kOctave + 2 * kOctave) % kOctave);
    std::sort(tones.begin(), tones.end());
    return tones;
}

// Calls `visit(beat, index, length)` for each step of `step` beats inside the chord; a last step that
// would run past the chord's end is cut short there.
template <typename Visit>
void forEachStep(const ChordSpan& chord, double step, Visit visit) {
    const double end = chord.startBeat + chord.beats;
    // Multiplying by the index keeps rounding from adding up, and the 1e-9 prevents a sliver of a
    // step at the end. A 3-beat chord from beat 4 in steps of 2 gives beat 4 for 2 and beat 6 for
    // 1.
    for (int i = 0; chord.startBeat + i * step < end - 1e-9; ++i) {
        const double beat = chord.startBeat + i * step;
        visit(beat, i, std::min(step, end - beat));
    }
}

// Bars are counted from beat 0 of the whole text, not from the chord: beat 7 in bars of three
// gives 1.
double beatInBar(double beat, int beatsPerBar) {
    return std::fmod(beat, static_cast<double>(beatsPerBar));
}

}  // namespace

std::vector<ChordSpan> Harmony::parse(std::string_view text) {
    std::vector<ChordSpan> chords;
    double beat = 0;
    forEachChord(text, [&](ChordSpan chord) {
        chord.startBeat = beat;
        beat += chord.beats;
        chords.push_back(std::move(chord));
    });
    return chords;
}

double Harmony::lengthInBeats(std::string_view text) {
    double beats = 0;
    forEachChord(text, [&](const ChordSpan& chord) { beats += chord.beats; });
    return beats;
}

std::vector<ScoreNote> Harmony::bass(const std::vector<ChordSpan>& chords, Pattern pattern, int beatsPerBar) {
    std::vector<ScoreNote> notes;
    for (const ChordSpan& chord : chords) {
        const int root = bassNote(chord);
        switch (pattern) {
            case Pattern::Bounce:
                // Root and fifth in turn, two beats each.
                forEachStep(chord, 2.0, [&](double beat, int i, double length) {
                    notes.push_back({beat, length, root + (i % 2) * kFifth});
                });
                break;
            case Pattern::Waltz:
                forEachStep(chord, 1.0, [&](double beat, int, double length) {
                    // The middle voices test the opposite condition, so each step sounds in just
                    // one of the two parts.
                    if (beatInBar(beat, beatsPerBar) < 0.5)
                        notes.push_back({beat, length, root});
                });
                break;
            case Pattern::Flowing:
            case Pattern::Held:
                notes.push_back({chord.startBeat, chord.beats, root});
                break;
        }
    }
    return notes;
}

std::vector<ScoreNote> Harmony::middle(const std::vector<ChordSpan>& chords, Pattern pattern,
                                       int beatsPerBar) {
    std::vector<ScoreNote> notes;
    for (const ChordSpan& chord : chords) {
        const std::vector<int> tones = middleTones(chord);
        const int top = tones.back(), below = tones[tones.size() - 2];
        switch (pattern) {
            case Pattern::Bounce:
                // Up and down the chord on the off-beats: low, middle, high, middle.
                forEachStep(chord, 1.0, [&](double beat, int i, double length) {
                    // Only the three lowest tones are used: G7 is 55, 59, 62, 65, and 65 stays
                    // silent here.
                    const int order[] = {0, 1, 2, 1};
                    // A step cut to half a beat or less has no off-beat left, and its note would
                    // get a zero or negative length.
                    if (length > 0.5)
                        notes.push_back(
                            {beat + 0.5, length - 0.5, tones[static_cast<std::size_t>(order[i % 4])]});
                });
                break;
            case Pattern::Waltz:
                forEachStep(chord, 1.0, [&](double beat, int, double length) {
                    if (beatInBar(beat, beatsPerBar) >= 0.5) {
                        notes.push_back({beat, length, below});
                        notes.push_back({beat, length, top});
                    }
                });
                break;
            case Pattern::Flowing:
                forEachStep(chord, 0.5, [&](double beat, int i, double length) {
                    // All tones lie within one octave, so the lowest raised by 12 tops the rest.
                    // The line lasts three beats, so a four-beat chord plays it once and then its
                    // first two notes.
                    const int line[] = {tones[0], tones[1], tones[2], tones[0] + kOctave, tones[2], tones[1]};
                    notes.push_back({beat, length, line[i % 6]});
                });
                break;
            case Pattern::Held:
                for (const int tone : tones)
                    notes.push_back({chord.startBeat, chord.beats, tone});
                break;
        }
    }
    return notes;
}

}  // namespace assetgen
