#pragma once

#include <vector>

namespace assetgen {

// One sine component of a voice: frequency ratio to the note, loudness, and how much faster than the
// voice it dies away (higher partials fade first, as on a plucked tine).
struct Partial {
    double ratio = 1.0;
    double gain = 1.0;
    double decayScale = 1.0;
};

// The sound of one synthesised voice.
struct Timbre {
    double attackSeconds = 0.005;
    // Time for the voice to fall to about a third (exponential decay constant).
    double ringSeconds = 1.0;
    // Fade-out after the note's length when the note is released before it has rung out.
    double releaseSeconds = 0.1;
    // The pitch glides from the note to note × endPitchRatio over pitchGlideSeconds (1 = steady).
    double endPitchRatio = 1.0;
    double pitchGlideSeconds = 0.0;
    std::vector<Partial> partials{{1.0, 1.0, 1.0}};

    // A music-box tine: quick pluck, long bright ring.
    [[nodiscard]] static Timbre musicBox();
    // A soft plucked string for broken chords: rounder and shorter than the music box.
    [[nodiscard]] static Timbre harp();
    // A breathy, nearly pure whistle that swells in and holds: the bridge's gentle melody.
    [[nodiscard]] static Timbre ocarina();
    // A warm, slowly swelling wash of a chord tone that hardly fades while held.
    [[nodiscard]] static Timbre pad();
    // A round, quiet low voice for accompaniment.
    [[nodiscard]] static Timbre softBass();
    // A short rounded "pop" that drops in pitch: the button click.
    [[nodiscard]] static Timbre bubblePop();
    // A small metal bar, bright and bell-like: the sparkle of the magic sounds.
    [[nodiscard]] static Timbre glockenspiel();
    // A soft, sagging "boing": friendly, never a buzzer.
    [[nodiscard]] static Timbre softBoing();
};

}  // namespace assetgen
