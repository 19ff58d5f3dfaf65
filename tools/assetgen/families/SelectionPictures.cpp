#include "families/SelectionPictures.h"

#include "Canvas.h"
#include "IconPainter.h"
#include "Palette.h"
#include "PngWriter.h"
#include "effects/ParticlePlist.h"

namespace assetgen {

// A trail of gold and pink stars the game sweeps to and fro over the hardest sign: a crown of light for
// the hardest level. It sweeps over the title, so the trail is short and faint enough to leave the words
// readable; the game adds its light, so the colours stay deep.
ParticleRecipe SelectionPictures::hardestSparkle() {
    return {.texture = "starly.png",
            .duration = -1.0,
            .maxParticles = 18,
            .life = 0.5,
            .lifeVar = 0.2,
            .angle = 90.0,
            .angleVar = 180.0,
            .speed = 30.0,
            .speedVar = 15.0,
            .gravity = {0.0, -30.0},
            .positionVar = {14.0, 10.0},
            .startSize = 14.0,
            .startSizeVar = 6.0,
            .endSize = 4.0,
            .endSizeVar = 3.0,
            .startSpinVar = 180.0,
            .endSpinVar = 180.0,
            .startColour = {1.0, 0.75, 0.25, 0.7},
            .startColourVar = {0.0, 0.2, 0.3, 0.1},
            .endColour = {1.0, 0.4, 0.7, 0.0}};
}

// A tapped sign answers with a quick pop of hearts that fly out over the sky, slow and fade; big, since
// the game adds their light and a pale sky turns them to glowing white.
ParticleRecipe SelectionPictures::tapHearts() {
    return {.texture = "Particle/heart.png",
            .duration = 0.15,
            .maxParticles = 60,
            .life = 1.1,
            .lifeVar = 0.2,
            .angle = 90.0,
            .angleVar = 180.0,
            .speed = 380.0,
            .speedVar = 80.0,
            .gravity = {0.0, -200.0},
            .radialAccel = -120.0,
            .startSize = 44.0,
            .startSizeVar = 12.0,
            .endSize = 22.0,
            .endSizeVar = 6.0,
            .startSpinVar = 30.0,
            .endSpinVar = 60.0,
            .startColour = {1.0, 0.35, 0.6, 1.0},
            .startColourVar = {0.0, 0.2, 0.3, 0.0},
            .endColour = {1.0, 0.6, 0.85, 0.0}};
}

bool SelectionPictures::generate(GenerationContext& context) {
    Canvas button(kHomeButtonSize, kHomeButtonSize);
    IconPainter::button(button, palette::kLavender, IconPainter::Glyph::Home);
    bool ok = PngWriter::write(context.output, "Home/Home_bt.png", button.toImage());
    for (const auto& [path, recipe] : {std::pair{"Particle/parSpecialHome.plist", hardestSparkle()},
                                       std::pair{"Particle/Home/timHome.plist", tapHearts()}})
        ok &= context.output.write(path, ParticlePlist::toText(recipe)) != OutputFolder::Outcome::Failed;
    return ok;
}

}  // namespace assetgen
