/*
 * Paints eleven small sprites in white or near-white, so that a later tint decides their colour.
 * Each shape is a free function with the same signature; generate pairs it with a path and a size
 * in one table, hands it a fresh square canvas and writes the result to the output folder. The
 * painters measure in fractions of the half-size, so a shape scales with its canvas. A new sprite
 * needs a painter and a table row.
 */
#include "families/ParticleTextures.h"

#include <functional>

#include "Canvas.h"
#include "Clipart.h"
#include "Palette.h"
#include "PngWriter.h"

namespace assetgen {
namespace {

const Rgba kParticleWhite = Rgba::hex(0xffffff);

struct ParticleTexture {
    const char* path;
    int size;
    // The centre is both coordinates of the middle and the distance to the canvas edge, 32 for a
    // 64 sprite, so the painters use it as their unit of length too.
    std::function<void(Canvas&, double centre)> draw;
};

void softDot(Canvas& canvas, double centre) {
    canvas.glow(centre, centre, centre, kParticleWhite);
}

void fivePointStar(Canvas& canvas, double centre) {
    canvas.glow(centre, centre, centre, kParticleWhite.withAlpha(0.35));
    canvas.star(centre, centre + centre * 0.06, centre * 0.86, centre * 0.4);
    canvas.fill(kParticleWhite);
}

void heartShape(Canvas& canvas, double centre) {
    canvas.glow(centre, centre, centre, kParticleWhite.withAlpha(0.3));
    canvas.heart(centre, centre, centre * 1.6);
    canvas.fill(kParticleWhite);
}

void twinkles(Canvas& canvas, double centre) {
    canvas.glow(centre, centre, centre * 0.6, kParticleWhite.withAlpha(0.8));
    canvas.twinkleSticker(centre, centre, centre * 1.95, kParticleWhite);
}

void confetti(Canvas& canvas, double centre) {
    canvas.save();
    canvas.translate(centre, centre);
    canvas.rotate(0.5);
    // The strip is laid round the origin so that it turns about its own middle. Its half-diagonal
    // is about 0.89 of centre (from 0.8 and 0.38), so no angle pushes a corner off the canvas.
    canvas.roundedRect(-centre * 0.8, -centre * 0.38, centre * 1.6, centre * 0.76, centre * 0.2);
    canvas.fill(kParticleWhite);
    canvas.restore();
}

void brightDot(Canvas& canvas, double centre) {
    canvas.glow(centre, centre, centre, kParticleWhite.withAlpha(0.7));
    canvas.circle(centre, centre, centre * 0.35);
    canvas.fill(kParticleWhite);
}

void tinySparkle(Canvas& canvas, double centre) {
    canvas.glow(centre, centre, centre * 0.7, kParticleWhite.withAlpha(0.6));
    canvas.twinkleSticker(centre, centre, centre * 1.9, kParticleWhite);
    canvas.save();
    canvas.translate(centre, centre);
    // A quarter of pi, an eighth of a turn; the translate before it keeps the smaller twinkle in
    // the middle while it turns.
    canvas.rotate(0.785398);
    canvas.twinkleSticker(0, 0, centre * 1.1, kParticleWhite.withAlpha(0.8));
    canvas.restore();
}

// The celebration shows swap these in for their files' own textures. White stickers with a pale
// outline, so the shape still reads once the effect tints it.
const Tone kParticleSticker{Rgba::hex(0xffffff), Rgba::hex(0xf3efff), Rgba::hex(0xc9bde6)};

void flowerSticker(Canvas& canvas, double centre) {
    Clipart::flower(canvas, centre, centre, centre * 1.9, kParticleSticker);
}

void starSticker(Canvas& canvas, double centre) {
    Clipart::star(canvas, centre, centre, centre * 1.9, kParticleSticker);
}

void butterflySticker(Canvas& canvas, double centre) {
    Clipart::butterfly(canvas, centre, centre, centre * 1.9, kParticleSticker);
}

void heartSticker(Canvas& canvas, double centre) {
    Clipart::heart(canvas, centre, centre, centre * 1.9, kParticleSticker);
}

}  // namespace

bool ParticleTextures::generate(GenerationContext& context) {
    const ParticleTexture textures[] = {
        {"Particle/particle_texture.png", 64, softDot},  {"Particle/starly.png", 64, fivePointStar},
        {"Particle/heart.png", 48, heartShape},          {"Particle/stars.png", 64, twinkles},
        {"Particle/parEndHard.png", 32, confetti},       {"Particle/parMove.png", 32, brightDot},
        {"Particle/setting2.png", 32, tinySparkle},      {"Particle/Normal/1.png", 64, flowerSticker},
        {"Particle/Normal/3.png", 64, starSticker},      {"Particle/Normal/9.png", 64, butterflySticker},
        {"Particle/Normal/heart.png", 64, heartSticker},
    };
    bool ok = true;
    for (const ParticleTexture& texture : textures) {
        Canvas canvas(texture.size, texture.size);
        texture.draw(canvas, texture.size / 2.0);
        // The &= still makes the call after an earlier failure, so one bad write does not hold
        // back the other sprites, yet the result stays false.
        ok &= PngWriter::write(context.output, texture.path, canvas.toImage());
    }
    return ok;
}

}  // namespace assetgen
