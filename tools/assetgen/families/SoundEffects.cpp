#include "families/SoundEffects.h"

#include "Mp3Encoder.h"
#include "Synth.h"

namespace assetgen {
namespace {

std::vector<float> clickSamples() {
    Synth synth(0.16, false);
    // Two pops a fifth apart sound rounder than one; both drop in pitch like a bubble.
    synth.play(0.0, 880.0, 1.0, 0.03, Timbre::bubblePop());
    synth.play(0.004, 1320.0, 0.35, 0.02, Timbre::bubblePop());
    return synth.render(0.7);
}

}  // namespace

bool SoundEffects::generate(GenerationContext& context) {
    const std::vector<uint8_t> click = Mp3Encoder::encode(clickSamples());
    return !click.empty() && context.output.write("Music/click.mp3", click) != OutputFolder::Outcome::Failed;
}

}  // namespace assetgen
