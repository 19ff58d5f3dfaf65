/*
 * Paints two small square images and writes each as a PNG. Positions and shape sizes are fractions
 * of kSize, so the shapes follow a change of size, but the line widths are fixed and would not.
 */
#include "effects/EffectTextures.h"

#include "Canvas.h"
#include "PngWriter.h"

namespace assetgen {
namespace {

const Rgba kWhite = Rgba::hex(0xffffff);
// Tints multiply: these greys become a deeper shade of whatever colour the effect gives.
const Tone kPetalTone{Rgba::hex(0xffffff), Rgba::hex(0xf1eaf1), Rgba::hex(0xd9cbd9)};
const Rgba kWingMark = Rgba::hex(0xe2d8e8);
const Rgba kBody = Rgba::hex(0xcfc2d6);

constexpr double kCentre = EffectTextures::kSize / 2.0;

// A rounded teardrop, its tip at the bottom.
void petalPath(Canvas& canvas) {
    const double s = EffectTextures::kSize;
    canvas.moveTo(s * 0.5, s * 0.94);
    // The second curve mirrors the first about x = 0.5 and takes its control points in reverse,
    // since it runs back down: 0.12 pairs with 0.88 and 0.1 with 0.9.
    canvas.curveTo(s * 0.12, s * 0.66, s * 0.1, s * 0.2, s * 0.5, s * 0.07);
    canvas.curveTo(s * 0.9, s * 0.2, s * 0.88, s * 0.66, s * 0.5, s * 0.94);
    canvas.closePath();
}

// The offset is from the image's middle and the turn is in radians. Moving before rotating turns
// the wing about its own centre, and the save and restore pair keeps both from affecting later
// shapes.
void wing(Canvas& canvas, double x, double y, double rx, double ry, double turn) {
    canvas.save();
    canvas.translate(kCentre + x, kCentre + y);
    canvas.rotate(turn);
    canvas.ellipse(0, 0, rx, ry);
    canvas.fill(kWhite);
    canvas.ellipse(0, 0, rx * 0.45, ry * 0.45);
    canvas.fill(kWingMark);
    canvas.restore();
}

}  // namespace

engine::RgbaImage EffectTextures::drawPetal() {
    Canvas canvas(kSize, kSize);
    petalPath(canvas);
    canvas.sticker(kPetalTone, 1.5);
    // The vein runs from 0.82 up to 0.28, well inside the outline's 0.94 to 0.07.
    canvas.moveTo(kSize * 0.5, kSize * 0.82);
    canvas.curveTo(kSize * 0.47, kSize * 0.6, kSize * 0.47, kSize * 0.4, kSize * 0.5, kSize * 0.28);
    canvas.stroke(kPetalTone.line.withAlpha(0.6), 1.5);
    return canvas.toImage();
}

engine::RgbaImage EffectTextures::drawButterfly() {
    Canvas canvas(kSize, kSize);
    // Drawn first so that it lies behind the wings.
    canvas.glow(kCentre, kCentre, kCentre, kWhite.withAlpha(0.35));
    const double s = kSize;
    // Multiplying x offsets and turns by the side mirrors everything: the upper wings centre on x
    // = 19.2 and 44.8 at size 64.
    for (const double side : {-1.0, 1.0}) {
        // Cairo turns clockwise on screen: the upper wings lean out and up, the lower ones out and down.
        wing(canvas, side * s * 0.2, -s * 0.1, s * 0.19, s * 0.15, -side * 0.5);
        wing(canvas, side * s * 0.15, s * 0.16, s * 0.13, s * 0.11, side * 0.45);
        canvas.moveTo(kCentre, kCentre - s * 0.2);
        canvas.curveTo(kCentre + side * s * 0.03, kCentre - s * 0.3, kCentre + side * s * 0.08,
                       kCentre - s * 0.36, kCentre + side * s * 0.12, kCentre - s * 0.38);
        canvas.stroke(kBody, 1.5);
    }
    // The body comes last, its top at about y = 17.9 covering the feelers' roots at 19.2.
    canvas.ellipse(kCentre, kCentre + s * 0.02, s * 0.045, s * 0.24);
    canvas.fill(kBody);
    return canvas.toImage();
}

bool EffectTextures::generate(GenerationContext& context) {
    bool ok = PngWriter::write(context.output, "Particle/Normal/petal.png", drawPetal());
    // Unlike &&, &= still writes the butterfly when the petal has failed.
    ok &= PngWriter::write(context.output, "Particle/Normal/butterfly.png", drawButterfly());
    return ok;
}

}  // namespace assetgen
