#include "families/MusicLoops.h"

#include "Mp3Encoder.h"
#include "Score.h"
#include "Synth.h"
#include "engine/base/Log.h"

namespace assetgen {
namespace {

using Pattern = Harmony::Pattern;
using Mood = MusicLoops::Mood;

// The loudest sample of a piece. The game plays music louder than effects (0.7 against 0.5), so the
// pieces peak lower than the effects do and the music stays a little under them.
constexpr double kPeak = 0.4;
constexpr int kBitRate = 128;

struct Voice {
    Timbre (*timbre)();
    double level;
};
const struct {
    Mood mood;
    Voice melody, middle, bass;
} kMoods[] = {
    {Mood::Lively, {Timbre::musicBox, 0.8}, {Timbre::harp, 0.22}, {Timbre::softBass, 0.35}},
    {Mood::Gentle, {Timbre::ocarina, 0.42}, {Timbre::pad, 0.12}, {Timbre::softBass, 0.24}},
};

const auto& voicesOf(Mood mood) {
    for (const auto& entry : kMoods) {
        if (entry.mood == mood)
            return entry;
    }
    return kMoods[0];
}

// Easy: a bouncy tune in C at a walking pace, 4/4. The theme ends on the dominant, its answer comes
// home and climbs back towards the start, the bridge drifts through F and A minor, and the answer
// returns with flowing chords.
constexpr const char* kEasyTheme =
    "C5:1 E5:1 G5:1 E5:1 | F5:1 A5:1 G5:2 | E5:1 G5:1 C6:1 G5:1 | A5:1 G5:1 E5:2 | "
    "F5:1 F5:1 E5:1 E5:1 | D5:1 E5:1 F5:1 A5:1 | G5:1 E5:1 D5:1 B4:1 | D5:2 G4:2";
constexpr const char* kEasyThemeChords = "C:4 | F:2 C:2 | C:4 | F:2 C:2 | F:2 C:2 | Dm:2 F:2 | G:4 | G7:4";
constexpr const char* kEasyAnswer =
    "C5:1 E5:1 G5:1 E5:1 | F5:1 A5:1 G5:2 | E5:1 G5:1 C6:1 E6:1 | D6:1 C6:1 A5:2 | "
    "F5:1 A5:1 G5:1 E5:1 | F5:1 D5:1 E5:1 C5:1 | D5:1 G5:1 F5:1 D5:1 | C5:2 E5:1 G5:1";
constexpr const char* kEasyAnswerChords = "C:4 | F:2 C:2 | C:4 | G:2 F:2 | F:2 C:2 | Dm:2 C:2 | G7:4 | C:4";
constexpr const char* kEasyBridge =
    "A5:2 G5:2 | F5:3 E5:1 | D5:2 E5:2 | F5:4 | G5:2 F5:2 | E5:3 D5:1 | C5:2 D5:2 | E5:2 G5:2";
constexpr const char* kEasyBridgeChords = "F:4 | F:2 C:2 | Dm:2 Am:2 | F:4 | C:2 F:2 | Am:4 | F:2 Dm:2 | G:4";

// Normal: a little waltz in F. The bridge turns to B flat and G minor and comes back by C.
constexpr const char* kWaltzTheme =
    "A4:1 C5:1 F5:1 | E5:2 C5:1 | D5:1 F5:1 A5:1 | G5:3 | Bb4:1 D5:1 G5:1 | F5:2 D5:1 | C5:1 E5:1 G5:1 | "
    "F5:3 | A5:1 G5:1 F5:1 | E5:2 G5:1 | F5:1 E5:1 D5:1 | C5:3 | D5:1 E5:1 F5:1 | G5:2 Bb5:1 | "
    "G5:1 A5:1 E5:1 | F5:2 C5:1";
constexpr const char* kWaltzThemeChords =
    "F:3 | C:3 | Dm:3 | C:3 | Gm:3 | Dm:3 | C:3 | F:3 | F:3 | C:3 | Dm:3 | C:3 | Bb:3 | C:3 | C7:3 | F:3";
constexpr const char* kWaltzBridge =
    "D5:3 | C5:2 Bb4:1 | A4:3 | G4:3 | Bb4:2 C5:1 | D5:3 | C5:3 | r:3 | D5:2 C5:1 | F5:2 D5:1 | "
    "C5:2 Bb4:1 | A4:3 | G4:2 A4:1 | Bb4:2 D5:1 | C5:3 | C5:2 r:1";
constexpr const char* kWaltzBridgeChords =
    "Bb:3 | F:3 | F:3 | C:3 | Gm:3 | Bb:3 | F:3 | C:3 | Bb:3 | Bb:3 | F:3 | F:3 | C:3 | Gm:3 | C:3 | C7:3";

// Hard: a calm, twinkling tune in G over broken chords; the bridge rests on C and E minor.
constexpr const char* kTwinkleOpening =
    "D5:0.5 G5:0.5 B5:1 A5:0.5 G5:0.5 D5:1 | E5:0.5 G5:0.5 C6:1 B5:1 A5:1 | "
    "G5:0.5 B5:0.5 D6:1 C6:0.5 B5:0.5 A5:1 | F#5:1 A5:1 G5:2 | B5:1 A5:0.5 G5:0.5 E5:1 G5:1 | "
    "A5:1 G5:0.5 E5:0.5 D5:2 | ";
constexpr const char* kTwinkleOpeningChords =
    "G:2 D:2 | C:2 G:1 D:1 | G:2 D:2 | D:2 G:2 | Em:2 C:2 | Am:2 D:2 | ";
constexpr const char* kTwinkleBridge =
    "G5:2 A5:1 E5:1 | D5:3 r:1 | E5:2 G5:2 | A5:4 | B5:2 A5:1 G5:1 | E5:3 r:1 | D5:2 E5:2 | F#5:4";
constexpr const char* kTwinkleBridgeChords = "C:4 | G:4 | Am:4 | D:4 | Em:4 | C:4 | Am:2 C:2 | D:4";

// The theme of the hard tune ends open, on D; its return closes on G and steps back up to the start.
const std::string kTwinkleTheme =
    std::string(kTwinkleOpening) + "E5:0.5 F#5:0.5 G5:1 A5:0.5 B5:0.5 C6:1 | B5:1 A5:1 D5:2";
const std::string kTwinkleThemeChords = std::string(kTwinkleOpeningChords) + "C:2 Am:2 | D:4";
const std::string kTwinkleReturn =
    std::string(kTwinkleOpening) + "E5:0.5 F#5:0.5 G5:1 A5:1 F#5:1 | G5:3 D5:1";
const std::string kTwinkleReturnChords = std::string(kTwinkleOpeningChords) + "C:2 D:2 | G:4";

double sectionBeats(const MusicLoops::Section& section) {
    return Score::lengthInBeats(section.melody);
}

double lengthInBeats(const MusicLoops::Tune& tune) {
    double beats = 0;
    for (const MusicLoops::Section& section : tune.sections)
        beats += sectionBeats(section);
    return beats;
}

}  // namespace

const std::vector<MusicLoops::Tune>& MusicLoops::tunes() {
    static const std::vector<Tune> list = {
        {"Music/easy.mp3",
         112,
         4,
         {{kEasyTheme, kEasyThemeChords, Pattern::Bounce, Mood::Lively},
          {kEasyAnswer, kEasyAnswerChords, Pattern::Bounce, Mood::Lively},
          {kEasyBridge, kEasyBridgeChords, Pattern::Held, Mood::Gentle},
          {kEasyAnswer, kEasyAnswerChords, Pattern::Flowing, Mood::Lively}}},
        {"Music/normal.mp3",
         126,
         3,
         {{kWaltzTheme, kWaltzThemeChords, Pattern::Waltz, Mood::Lively},
          {kWaltzBridge, kWaltzBridgeChords, Pattern::Held, Mood::Gentle},
          {kWaltzTheme, kWaltzThemeChords, Pattern::Flowing, Mood::Lively}}},
        {"Music/hard.mp3",
         84,
         4,
         {{kTwinkleTheme.c_str(), kTwinkleThemeChords.c_str(), Pattern::Flowing, Mood::Lively},
          {kTwinkleBridge, kTwinkleBridgeChords, Pattern::Held, Mood::Gentle},
          {kTwinkleReturn.c_str(), kTwinkleReturnChords.c_str(), Pattern::Flowing, Mood::Lively}}},
    };
    return list;
}

double MusicLoops::lengthInSeconds(const Tune& tune) {
    return lengthInBeats(tune) * 60.0 / tune.beatsPerMinute;
}

std::vector<float> MusicLoops::render(const Tune& tune) {
    const double secondsPerBeat = 60.0 / tune.beatsPerMinute;
    Synth synth(lengthInSeconds(tune), true);
    double start = 0;
    for (const Section& section : tune.sections) {
        const auto& voices = voicesOf(section.mood);
        const std::vector<ChordSpan> chords = Harmony::parse(section.chords);
        synth.playNotes(Score::parse(section.melody), start, secondsPerBeat, voices.melody.level,
                        voices.melody.timbre());
        synth.playNotes(Harmony::middle(chords, section.pattern, tune.beatsPerBar), start, secondsPerBeat,
                        voices.middle.level, voices.middle.timbre());
        synth.playNotes(Harmony::bass(chords, section.pattern, tune.beatsPerBar), start, secondsPerBeat,
                        voices.bass.level, voices.bass.timbre());
        start += sectionBeats(section) * secondsPerBeat;
    }
    return synth.render(kPeak);
}

bool MusicLoops::generate(GenerationContext& context) {
    bool ok = true;
    for (const Tune& tune : tunes()) {
        for (const Section& section : tune.sections) {
            if (Score::lengthInBeats(section.melody) != Harmony::lengthInBeats(section.chords))
                engine::log("assetgen: a section of '%s' has melody and chords of different lengths",
                            tune.path);
        }
        const std::vector<uint8_t> bytes = Mp3Encoder::encode(render(tune), kBitRate);
        ok &= !bytes.empty() && context.output.write(tune.path, bytes) != OutputFolder::Outcome::Failed;
    }
    return ok;
}

}  // namespace assetgen
