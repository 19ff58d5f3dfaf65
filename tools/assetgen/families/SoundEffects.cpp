/*
 * Renders a fixed table of short note sequences to samples and saves each one as an MP3. The table
 * drives everything: generate() walks effects(), hands each entry to render(), encodes the samples
 * and writes them to the entry's path. A new sound needs just a new table entry.
 */
#include "families/SoundEffects.h"

#include <algorithm>

#include "Mp3Encoder.h"
#include "Score.h"
#include "Synth.h"

namespace assetgen {

const std::vector<SoundEffects::Effect>& SoundEffects::effects() {
    static const std::vector<Effect> list = {
        // Two pops a fifth apart sound rounder than one; both drop in pitch like a bubble.
        {"Music/click.mp3",
         60,
         {{"A5:0.03", Timbre::bubblePop, 1.0}, {"r:0.004 E6:0.02", Timbre::bubblePop, 0.35}},
         0.1},
        {"Music/magic1.mp3",
         480,
         {{"C6:1 E6:1 G6:1 C7:4", Timbre::glockenspiel, 0.8}, {"r:3 C5:4", Timbre::musicBox, 0.4}},
         0.7},
        {"Music/magic6.mp3",
         600,
         {{"G7:0.5 E7:0.5 D7:0.5 C7:0.5 A6:0.5 G6:0.5 E6:0.5 D6:0.5 C6:3", Timbre::glockenspiel, 0.5},
          {"r:4 E6:3", Timbre::musicBox, 0.4},
          {"r:4 G5:3", Timbre::musicBox, 0.35}},
         0.8},
        {"Music/fail.mp3", 200, {{"G4:1 D4:2", Timbre::softBoing, 0.9}}, 0.3},
        {"Music/clickBong.mp3",
         240,
         {{"E5:0.5", Timbre::bubblePop, 1.0}, {"B5:1.5", Timbre::musicBox, 0.45}},
         0.4},
        // A sign picked: a quick bright run up to a sparkle, the promise of a game about to start.
        {"Music/clickLv.mp3",
         360,
         {{"C6:0.5 E6:0.5 G6:0.5 C7:2", Timbre::glockenspiel, 0.7}, {"r:1.5 G6:2", Timbre::musicBox, 0.35}},
         0.5},
        {"Music/princessClick.mp3",
         480,
         {{"E6:0.5 G#6:0.5 B6:0.5 E7:2", Timbre::glockenspiel, 0.7}, {"E5:0.2", Timbre::bubblePop, 0.6}},
         0.6},
    };
    return list;
}

// The parts sound together, so the longest one sets the length, not their sum. For
// "Music/magic1.mp3", 480 beats a minute is 0.125 s a beat; both parts last 7 beats, so the length
// is 0.875 s plus the 0.7 s tail, 1.575 s in all.
std::vector<float> SoundEffects::render(const Effect& effect) {
    const double secondsPerBeat = 60.0 / effect.beatsPerMinute;
    double beats = 0;
    for (const Part& part : effect.parts)
        beats = std::max(beats, Score::lengthInBeats(part.notes));
    Synth synth(beats * secondsPerBeat + effect.tailSeconds, false);
    for (const Part& part : effect.parts)
        synth.playScore(part.notes, secondsPerBeat, part.amplitude, part.timbre());
    return synth.render(0.7);
}

bool SoundEffects::generate(GenerationContext& context) {
    bool ok = true;
    for (const Effect& effect : effects()) {
        const std::vector<uint8_t> bytes = Mp3Encoder::encode(render(effect));
        // An empty encoding counts as a failure and is not written, because && stops before the
        // write. The &= remembers an earlier failure while the loop still goes on to the remaining
        // effects.
        ok &= !bytes.empty() && context.output.write(effect.path, bytes) != OutputFolder::Outcome::Failed;
    }
    return ok;
}

}  // namespace assetgen
