#pragma once

#include <string>
#include <vector>

#include "AssetFamily.h"
#include "Timbre.h"

namespace assetgen {

// Short sound effects in "Music/", each a few notes of our synthesiser:
// - "click.mp3": the soft pop every button press plays;
// - "magic1.mp3": a rising sparkle, and "magic6.mp3": a falling shimmer that lands on a chord (a piece
//   snapping into place plays both);
// - "fail.mp3": a gentle "boing" for a piece that springs back;
// - "clickBong.mp3": a ball popping;
// - "clickLv.mp3": the chime of a picked level sign;
// - "princessClick.mp3": a bright "ting-a-ling" for the effect buttons and party poppers.
class SoundEffects : public AssetFamily {
public:
    // One voice line of an effect: notes in the Score notation, played with `timbre` at `amplitude`.
    struct Part {
        const char* notes;
        Timbre (*timbre)();
        double amplitude;
    };
    struct Effect {
        const char* path;
        double beatsPerMinute;
        std::vector<Part> parts;
        // Time after the last note for it to ring out.
        double tailSeconds;
    };

    [[nodiscard]] std::string name() const override { return "sound effects"; }
    bool generate(GenerationContext& context) override;

    [[nodiscard]] static const std::vector<Effect>& effects();
    [[nodiscard]] static std::vector<float> render(const Effect& effect);
};

}  // namespace assetgen
