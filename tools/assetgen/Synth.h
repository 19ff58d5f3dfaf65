#pragma once

#include <string_view>
#include <vector>

#include "Score.h"
#include "Timbre.h"

namespace assetgen {

// Our own little synthesiser: voices of summed sine partials with an attack, an exponential ring and a
// release, mixed into one mono buffer at the MP3 sample rate. No reverb, no noise, nothing random, so
// the same notes always give the same samples.
class Synth {
public:
    static constexpr int kSampleRate = 44100;

    // A silent buffer `seconds` long. With `loop`, sound that rings past the end comes back in at the
    // start, so the buffer repeats without a seam.
    Synth(double seconds, bool loop);

    // Adds a voice of `timbre` at `startSeconds`: `frequencyHz`, `amplitude` (0..1), held for
    // `lengthSeconds` and then released. Sound past the buffer's end is dropped unless looping.
    void play(double startSeconds, double frequencyHz, double amplitude, double lengthSeconds,
              const Timbre& timbre);

    // Plays every note of `score` (the Score notation), beat 0 at the buffer's start.
    void playScore(std::string_view score, double secondsPerBeat, double amplitude, const Timbre& timbre);
    // Plays `notes` with their beat 0 at `startSeconds`.
    void playNotes(const std::vector<ScoreNote>& notes, double startSeconds, double secondsPerBeat,
                   double amplitude, const Timbre& timbre);

    // The mix scaled so its loudest sample is `peak` (silence stays silent).
    [[nodiscard]] std::vector<float> render(double peak = 0.8) const;
    [[nodiscard]] std::size_t sampleCount() const { return mix_.size(); }

    // The frequency of MIDI note `note` (69 = A4 = 440 Hz).
    [[nodiscard]] static double midiToHz(double note);

private:
    [[nodiscard]] static double envelope(double t, double lengthSeconds, const Timbre& timbre,
                                         double decayScale);

    bool loop_;
    std::vector<double> mix_;
};

}  // namespace assetgen
