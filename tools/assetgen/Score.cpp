/*
 * Reads tunes written as text into timed notes. forEachToken cuts the text at spaces, readTimed
 * splits a token into name and beats, and readToken turns the name into a rest or a MIDI number.
 * parse and lengthInBeats both go through readToken, so they agree on which tokens count; only
 * parse logs the ones that do not.
 */
#include "Score.h"

#include <cstdlib>
#include <string>

#include "engine/base/Log.h"

namespace assetgen {

int Score::pitchClass(char letter) {
    switch (letter) {
        case 'C':
            return 0;
        case 'D':
            return 2;
        case 'E':
            return 4;
        case 'F':
            return 5;
        case 'G':
            return 7;
        case 'A':
            return 9;
        case 'B':
            return 11;
        default:
            return -1;
    }
}

std::optional<Score::Timed> Score::readTimed(std::string_view token) {
    const std::size_t colon = token.find(':');
    // A colon in first place would mean an empty name; refusing it here lets readToken look at
    // pitch[0] unchecked.
    if (colon == std::string_view::npos || colon == 0)
        return std::nullopt;
    // Copied because strtod needs a terminating NUL, which a view into the tune does not have.
    const std::string beats(token.substr(colon + 1));
    char* end = nullptr;
    const double value = std::strtod(beats.c_str(), &end);
    // Some number must be read and nothing may follow it. Written as "not above 0" so that NaN is
    // refused too.
    if (end == beats.c_str() || *end != '\0' || !(value > 0))
        return std::nullopt;
    return Timed{token.substr(0, colon), value};
}

bool Score::readToken(std::string_view token, Token& out) {
    const std::optional<Timed> timed = readTimed(token);
    if (!timed)
        return false;
    out.beats = timed->beats;
    const std::string_view pitch = timed->name;
    out.rest = pitch == "r";
    if (out.rest)
        return true;
    const int letter = pitchClass(pitch[0]);
    std::size_t next = 1;
    int accidental = 0;
    if (next < pitch.size() && (pitch[next] == '#' || pitch[next] == 'b'))
        accidental = pitch[next++] == '#' ? 1 : -1;
    // Exactly one octave digit, 0 to 8, must be left. The length is tested before pitch[next] is
    // read, so "C#" without an octave stops there.
    if (letter < 0 || next + 1 != pitch.size() || pitch[next] < '0' || pitch[next] > '8')
        return false;
    // Octave 4 starts at 12 * 5 = 60, so "F#4" gives 60 + 5 + 1 = 66 and "Cb4" gives 59.
    out.midi = 12 * (pitch[next] - '0' + 1) + letter + accidental;
    return true;
}

std::vector<ScoreNote> Score::parse(std::string_view text) {
    std::vector<ScoreNote> notes;
    double beat = 0;
    forEachToken(text, [&](std::string_view token) {
        Token read;
        if (!readToken(token, read)) {
            engine::log("assetgen: skipping unreadable note '%.*s'", static_cast<int>(token.size()),
                        token.data());
            return;
        }
        if (!read.rest)
            notes.push_back({beat, read.beats, read.midi});
        // Rests move the beat on as well; that is all they do.
        beat += read.beats;
    });
    return notes;
}

double Score::lengthInBeats(std::string_view text) {
    double beats = 0;
    forEachToken(text, [&](std::string_view token) {
        Token read;
        if (readToken(token, read))
            beats += read.beats;
    });
    return beats;
}

}  // namespace assetgen
