/*
 * Builds sound by adding decaying sine voices into one buffer of doubles, which is scaled only
 * when it is rendered. A score is parsed into notes, beats become seconds and note numbers become
 * hertz, and each note ends in play, which adds to the mix without clearing it. Levels may
 * therefore pass 1.0 while voices pile up; render brings the sum to the wanted peak.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assetgen {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
// A voice is dropped once its envelope falls below this (about -80 dB).
constexpr double kSilence = 1e-4;

}  // namespace

// At least one sample is kept even for zero seconds, so the modulo in play never divides by zero.
Synth::Synth(double seconds, bool loop)
    : loop_(loop), mix_(static_cast<std::size_t>(std::max(1.0, std::round(seconds * kSampleRate))), 0.0) {}

double Synth::midiToHz(double note) {
    return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

double Synth::envelope(double t, double lengthSeconds, const Timbre& timbre, double decayScale) {
    const double attack = std::min(1.0, t / std::max(timbre.attackSeconds, 1e-6));
    // A larger decayScale shortens the ring: with ringSeconds 0.9 and decayScale 4.0, a partial
    // falls to about 37% after 0.225 s.
    const double ring = std::exp(-t * decayScale / std::max(timbre.ringSeconds, 1e-6));
    const double afterRelease = t - lengthSeconds;
    const double release =
        afterRelease <= 0 ? 1.0 : std::max(0.0, 1.0 - afterRelease / std::max(timbre.releaseSeconds, 1e-6));
    return attack * ring * release;
}

void Synth::play(double startSeconds, double frequencyHz, double amplitude, double lengthSeconds,
                 const Timbre& timbre) {
    const std::size_t size = mix_.size();
    const double endSeconds = lengthSeconds + timbre.releaseSeconds;
    const auto voiceSamples = static_cast<std::size_t>(std::ceil(endSeconds * kSampleRate));
    const auto first = static_cast<long long>(std::llround(startSeconds * kSampleRate));
    std::vector<double> phases(timbre.partials.size(), 0.0);
    for (std::size_t i = 0; i < voiceSamples; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double glide = timbre.pitchGlideSeconds > 0 ? std::min(1.0, t / timbre.pitchGlideSeconds) : 1.0;
        // Gliding the exponent moves the pitch by equal intervals in equal times: endPitchRatio
        // 0.45 gives about 0.67 halfway.
        const double frequency = frequencyHz * std::pow(timbre.endPitchRatio, glide);
        double sample = 0.0;
        double loudest = 0.0;
        for (std::size_t p = 0; p < timbre.partials.size(); ++p) {
            const Partial& partial = timbre.partials[p];
            const double level = partial.gain * envelope(t, lengthSeconds, timbre, partial.decayScale);
            // Phase is summed sample by sample because the frequency may change; computing it from
            // t alone would bend the glide wrongly.
            phases[p] += kTwoPi * frequency * partial.ratio / kSampleRate;
            sample += level * std::sin(phases[p]);
            loudest = std::max(loudest, level);
        }
        // The envelope starts at zero, so without the attack test every voice would stop at its
        // first sample.
        if (t > timbre.attackSeconds && loudest < kSilence)
            break;
        long long at = first + static_cast<long long>(i);
        if (loop_)
            at %= static_cast<long long>(size);
        else if (at >= static_cast<long long>(size))
            break;
        // A voice starting before zero skips its negative positions, even when looping, since %
        // keeps the sign; its phase and envelope still advance.
        if (at >= 0)
            mix_[static_cast<std::size_t>(at)] += amplitude * sample;
    }
}

void Synth::playScore(std::string_view score, double secondsPerBeat, double amplitude, const Timbre& timbre) {
    playNotes(Score::parse(score), 0.0, secondsPerBeat, amplitude, timbre);
}

void Synth::playNotes(const std::vector<ScoreNote>& notes, double startSeconds, double secondsPerBeat,
                      double amplitude, const Timbre& timbre) {
    for (const ScoreNote& note : notes)
        play(startSeconds + note.startBeat * secondsPerBeat, midiToHz(note.midi), amplitude,
             note.lengthBeats * secondsPerBeat, timbre);
}

std::vector<float> Synth::render(double peak) const {
    double loudest = 0.0;
    for (const double sample : mix_)
        loudest = std::max(loudest, std::fabs(sample));
    // A loudest sample of 2.0 with peak 0.8 gives gain 0.4; a silent mix gets 0 instead of a
    // division by zero.
    const double gain = loudest > 0 ? peak / loudest : 0.0;
    std::vector<float> out(mix_.size());
    std::transform(mix_.begin(), mix_.end(), out.begin(),
                   [gain](double sample) { return static_cast<float>(sample * gain); });
    return out;
}

}  // namespace assetgen
