#include "families/MusicLoops.h"

#include "Mp3Encoder.h"
#include "Score.h"
#include "Synth.h"
#include "engine/base/Log.h"

namespace assetgen {

const std::vector<MusicLoops::Tune>& MusicLoops::tunes() {
    // Easy: a bouncy tune in C, 32 beats at 128 per minute (15 s).
    // Normal: a little waltz in F, 24 beats at 144 per minute (10 s).
    // Hard: a calm, twinkling tune in G, 16 beats at 96 per minute (10 s).
    static const std::vector<Tune> list = {
        {"Music/easy.mp3", 128,
         "C5:1 E5:1 G5:1 E5:1 | F5:1 A5:1 G5:2 | E5:1 G5:1 C6:1 G5:1 | A5:1 G5:1 E5:2 | "
         "F5:1 F5:1 E5:1 E5:1 | D5:1 E5:1 F5:1 A5:1 | G5:1 E5:1 D5:1 B4:1 | C5:3 r:1",
         "C3:2 G3:2 | F3:2 C3:2 | C3:2 E3:2 | F3:2 C3:2 | F3:2 C3:2 | D3:2 F3:2 | G3:2 G2:2 | C3:2 G3:2"},
        {"Music/normal.mp3", 144,
         "A4:1 C5:1 F5:1 | E5:2 C5:1 | D5:1 F5:1 A5:1 | G5:3 | Bb4:1 D5:1 G5:1 | F5:2 D5:1 | "
         "C5:1 E5:1 G5:1 | F5:3",
         "F3:1 A3:1 C4:1 | F3:1 A3:1 C4:1 | D3:1 F3:1 A3:1 | C3:1 E3:1 G3:1 | G3:1 Bb3:1 D4:1 | "
         "D3:1 F3:1 A3:1 | C3:1 E3:1 G3:1 | F3:1 A3:1 C4:1"},
        {"Music/hard.mp3", 96,
         "D5:0.5 G5:0.5 B5:1 A5:0.5 G5:0.5 D5:1 | E5:0.5 G5:0.5 C6:1 B5:1 A5:1 | "
         "G5:0.5 B5:0.5 D6:1 C6:0.5 B5:0.5 A5:1 | F#5:1 A5:1 G5:2",
         "G3:2 D3:2 | C3:2 D3:2 | G3:2 C3:2 | D3:2 G2:2"},
    };
    return list;
}

std::vector<float> MusicLoops::render(const Tune& tune) {
    const double secondsPerBeat = 60.0 / tune.beatsPerMinute;
    Synth synth(Score::lengthInBeats(tune.melody) * secondsPerBeat, true);
    synth.playScore(tune.melody, secondsPerBeat, 0.8, Timbre::musicBox());
    synth.playScore(tune.accompaniment, secondsPerBeat, 0.35, Timbre::softBass());
    return synth.render(0.6);
}

bool MusicLoops::generate(GenerationContext& context) {
    bool ok = true;
    for (const Tune& tune : tunes()) {
        if (Score::lengthInBeats(tune.melody) != Score::lengthInBeats(tune.accompaniment))
            engine::log("assetgen: the parts of '%s' differ in length", tune.path);
        const std::vector<uint8_t> bytes = Mp3Encoder::encode(render(tune), 128);
        ok &= !bytes.empty() && context.output.write(tune.path, bytes) != OutputFolder::Outcome::Failed;
    }
    return ok;
}

}  // namespace assetgen
