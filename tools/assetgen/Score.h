#pragma once

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

namespace assetgen {

// One note of a tune, in beats from the tune's start.
struct ScoreNote {
    double startBeat = 0;
    double lengthBeats = 1;
    // MIDI note number (60 = middle C).
    int midi = 60;
};

// Tunes written the way we hum them: "C5:1 E5:0.5 r:0.5 F#4:2 | Bb3:1", a note name (A–G, then an optional
// '#' or 'b', then the octave) or "r" for a rest, a colon and the length in beats. Bars ("|") are only
// for the reader.
class Score {
public:
    // The notes of `text` in order; a token that cannot be read is logged and skipped (its length is lost,
    // so the tune after it moves earlier).
    [[nodiscard]] static std::vector<ScoreNote> parse(std::string_view text);
    // The beats `text` lasts (its notes and rests).
    [[nodiscard]] static double lengthInBeats(std::string_view text);

    // The parts every timed token shares: "name:beats", with beats above 0; nothing when malformed.
    struct Timed {
        std::string_view name;
        double beats = 0;
    };
    [[nodiscard]] static std::optional<Timed> readTimed(std::string_view token);
    // The pitch class of a note letter (C = 0 … B = 11); -1 when `letter` is not A–G.
    [[nodiscard]] static int pitchClass(char letter);
    // Calls `visit` with each space-separated token of `text`, skipping the bar lines.
    template <typename Visit>
    static void forEachToken(std::string_view text, Visit visit) {
        std::size_t at = 0;
        while (at < text.size()) {
            const std::size_t end = std::min(text.find(' ', at), text.size());
            const std::string_view token = text.substr(at, end - at);
            if (!token.empty() && token != "|")
                visit(token);
            at = end + 1;
        }
    }

private:
    struct Token {
        bool rest = false;
        int midi = 0;
        double beats = 0;
    };
    [[nodiscard]] static bool readToken(std::string_view token, Token& out);
};

}  // namespace assetgen
