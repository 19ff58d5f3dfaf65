/*
 * Paints the effect buttons and the party poppers from vector shapes and writes each as a PNG. A
 * kind number from 0 to 3 ties everything about a button together: it picks the file name and
 * bubble tone from the table and the icon from the switch. Shapes are laid down back to front, so
 * the order of the drawing calls decides what covers what.
 */
#include "families/BallGamePictures.h"

#include <cmath>
#include <tuple>

#include "Canvas.h"
#include "Clipart.h"
#include "Palette.h"
#include "PngWriter.h"

namespace assetgen {
namespace {

namespace pal = palette;
constexpr int kPopperWidth = 220;
constexpr int kPopperHeight = 260;

// Indexed by kind, so the rows must stay in the order of the cases in drawEffectIcon. The names
// become part of the file names.
const struct {
    const char* name;
    Tone bubble;
} kEffects[] = {{"sao", pal::kLemon}, {"hoa", pal::kPink}, {"buom", pal::kSky}, {"tim", pal::kRose}};

void drawEffectIcon(Canvas& canvas, int kind, double centre, double size) {
    switch (kind) {
        case 0:
            Clipart::star(canvas, centre, centre, size, pal::kGold);
            break;
        case 1:
            Clipart::flower(canvas, centre, centre, size, pal::kPink);
            break;
        case 2:
            Clipart::butterfly(canvas, centre, centre + size * 0.04, size, pal::kSky);
            break;
        default:
            Clipart::heart(canvas, centre, centre, size, pal::kRose);
            break;
    }
}

// The piece is 18 by 8 and centred on the origin, so after the move to (x, y) it turns about its
// own middle.
void confettiPiece(Canvas& canvas, double x, double y, double angle, const Rgba& colour) {
    canvas.save();
    canvas.translate(x, y);
    canvas.rotate(angle);
    canvas.roundedRect(-9, -4, 18, 8, 3);
    canvas.fill(colour);
    canvas.restore();
}

}  // namespace

// The kind must be 0 to 3, because it indexes the table unchecked. The disc's radius is 0.42 of
// 176, about 74, which leaves some 14 pixels on each side for the rim, shadow and glow.
engine::RgbaImage BallGamePictures::drawEffectButton(int kind, bool highlighted) {
    const double size = kEffectButtonSize, centre = size / 2;
    Canvas canvas(kEffectButtonSize, kEffectButtonSize);
    if (highlighted)
        canvas.glow(centre, centre, centre, pal::kGold.light.withAlpha(0.9));
    // The shadow is the same disc 4 pixels lower, drawn first so that only its lower edge shows.
    canvas.circle(centre, centre + 4, size * 0.42);
    canvas.fill(kEffects[kind].bubble.line.withAlpha(0.35));
    canvas.circle(centre, centre, size * 0.42);
    const Tone bubble = kEffects[kind].bubble;
    canvas.sticker({pal::kWhite, bubble.light, highlighted ? pal::kGold.line : bubble.base},
                   highlighted ? 9 : 6);
    if (highlighted) {
        canvas.circle(centre, centre, size * 0.36);
        canvas.stroke(pal::kGold.base, 4);
    }
    drawEffectIcon(canvas, kind, centre, size * (highlighted ? 0.6 : 0.54));
    canvas.shine(centre - size * 0.16, centre - size * 0.24, size * 0.12, size * 0.06, 0.8);
    if (highlighted) {
        // Offsets and sizes are fractions of the button: the first sparkle lands at about (151,
        // 28) and is 28 across.
        for (const auto& [dx, dy, s] : {std::tuple{0.36, -0.34, 0.16}, {-0.38, 0.3, 0.12}, {0.4, 0.28, 0.1}})
            canvas.twinkleSticker(centre + dx * size, centre + dy * size, s * size, pal::kWhite);
    }
    return canvas.toImage();
}

engine::RgbaImage BallGamePictures::drawPopper(bool mirrored) {
    Canvas canvas(kPopperWidth, kPopperHeight);
    if (mirrored) {
        // Together these map x to 220 - x, so 150 becomes 70. The drawing below serves both
        // poppers and needs no mirrored coordinates.
        canvas.translate(kPopperWidth, 0);
        canvas.scale(-1, 1);
    }
    // Confetti and streamers burst from the mouth at the top right.
    const Rgba colours[] = {pal::kRose.base, pal::kGold.base, pal::kSky.base, pal::kMint.base,
                            pal::kLavender.base};
    int i = 0;
    for (const auto& [x, y, a] : {std::tuple{150.0, 40.0, 0.4},
                                  {190.0, 70.0, 1.2},
                                  {120.0, 18.0, 2.0},
                                  {200.0, 24.0, 0.9},
                                  {170.0, 100.0, 2.6},
                                  {96.0, 46.0, 1.6}}) {
        // Six pieces share five colours, so the last one wraps round to the first colour.
        confettiPiece(canvas, x, y, a, colours[i++ % 5]);
    }
    for (const auto& [x, y, tone] : {std::tuple{140.0, 70.0, pal::kPink}, {176.0, 46.0, pal::kLemon}}) {
        // Both streamers start at this point near the cone's mouth. The cone is painted later and
        // covers whatever it overlaps.
        canvas.moveTo(118, 116);
        canvas.curveTo(x - 30, y + 30, x + 10, y + 20, x, y);
        canvas.tube(tone, 5, 2);
    }
    canvas.twinkleSticker(196, 110, 26, pal::kGold.base);
    canvas.twinkleSticker(110, 24, 20, pal::kWhite);
    // The cone, striped, its point resting at the bottom left.
    canvas.save();
    // In the cone's own frame the point is at (0, 76) and the mouth at the top. Turned by 0.75
    // radians and moved, the point lands near (18, 236).
    canvas.translate(70, 180);
    canvas.rotate(0.75);
    canvas.moveTo(0, 76);
    canvas.lineTo(-40, -50);
    canvas.curveTo(-20, -64, 20, -64, 40, -50);
    canvas.closePath();
    canvas.sticker(pal::kLavender, 6);
    for (const double y : {-26.0, 6.0, 38.0}) {
        // Half the cone's width at this height: it narrows from 40 at y = -50 to 0 at y = 76, over
        // 126 units. At y = 6 that gives 40 * 70 / 126, about 22, and the stripe stops 2 units
        // short of each side.
        const double half = 40 * (76 - y) / 126.0;
        canvas.moveTo(-half + 2, y);
        canvas.curveTo(-half / 2, y + 6, half / 2, y + 6, half - 2, y);
        canvas.stroke(pal::kGold.base, 9);
    }
    // The mouth comes last, so it covers the cone's curved top edge.
    canvas.ellipse(0, -52, 40, 12);
    canvas.sticker(pal::kPink, 6);
    canvas.restore();
    return canvas.toImage();
}

bool BallGamePictures::generate(GenerationContext& context) {
    bool ok = true;
    for (int kind = 0; kind < 4; ++kind) {
        for (const int look : {1, 2}) {
            // The &= does not short-circuit: after a failed write the remaining pictures are still
            // made, and the result stays false.
            ok &= PngWriter::write(
                context.output,
                std::string("NormalMode/") + kEffects[kind].name + std::to_string(look) + ".png",
                drawEffectButton(kind, look == 2));
        }
    }
    ok &= PngWriter::write(context.output, "HardMode/Res/party1.png", drawPopper(false));
    ok &= PngWriter::write(context.output, "HardMode/Res/party2.png", drawPopper(true));
    return ok;
}

}  // namespace assetgen
