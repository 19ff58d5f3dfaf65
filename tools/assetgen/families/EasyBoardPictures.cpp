/*
 * Paints the easy board's frame, marker, buttons and guide hand, and writes each to its own path.
 * Each picture comes from a function that returns a finished image, and generate only pairs images
 * with paths. A failed write makes the result false but does not stop the later ones.
 */
#include "families/EasyBoardPictures.h"

#include "Canvas.h"
#include "IconPainter.h"
#include "Palette.h"
#include "PngWriter.h"

namespace assetgen {
namespace {

namespace pal = palette;
constexpr int kMenuButtonSize = 116;
constexpr int kEndButtonSize = 176;
constexpr int kHandSize = 300;

engine::RgbaImage drawMarker() {
    Canvas canvas(EasyBoardPictures::kMarkerSize, EasyBoardPictures::kMarkerSize);
    const double centre = EasyBoardPictures::kMarkerSize / 2.0;
    // It lies under the silhouette and under the placed piece: only a faint glow may show.
    canvas.glow(centre, centre, centre, pal::kWhite.withAlpha(0.3));
    return canvas.toImage();
}

engine::RgbaImage drawButton(int size, const Tone& tone, IconPainter::Glyph glyph) {
    Canvas canvas(size, size);
    IconPainter::button(canvas, tone, glyph);
    return canvas.toImage();
}

}  // namespace

engine::RgbaImage EasyBoardPictures::drawFrame() {
    const double size = kFrameSize;
    Canvas canvas(kFrameSize, kFrameSize);
    // The shadow has the body's size but sits 4 pixels lower, ending at y = 193 and so still
    // inside the 196-pixel picture.
    canvas.roundedRect(6, 9, size - 12, size - 12, 34);
    canvas.fill(pal::kLavender.line.withAlpha(0.35));
    canvas.roundedRect(6, 5, size - 12, size - 12, 34);
    canvas.sticker(pal::kPink, 7);
    const double border = kFrameBorder;
    // The window is 196 - 2 * 20 = 156 pixels square. It is painted over the pink body, which
    // stays visible as a band about 14 pixels wide.
    canvas.roundedRect(border, border - 1, size - 2 * border, size - 2 * border, 24);
    canvas.sticker({pal::kWhite, Rgba::hex(0xfff6fb), pal::kPink.base}, 3);
    canvas.shine(48, 24, 22, 6, 0.8);
    for (const auto& [x, y] :
         {std::pair{18.0, 16.0}, {size - 18, 16.0}, {18.0, size - 20}, {size - 18, size - 20}}) {
        canvas.heart(x, y, 20);
        canvas.sticker(pal::kRose, 2);
    }
    return canvas.toImage();
}

engine::RgbaImage EasyBoardPictures::drawGuideHand() {
    Canvas canvas(kHandSize, kHandSize);
    const Tone glove{pal::kWhite, Rgba::hex(0xf4eefa), pal::kLavender.line};
    constexpr double kOutline = 7;
    // Drawn pointing up in a local frame whose origin is the fingertip, then tilted towards the upper
    // left, so the tip sits on the picture's centre and the hand trails off down and to the right.
    canvas.save();
    // Moving before turning keeps the local origin, the fingertip, on the picture's centre
    // whatever the tilt.
    canvas.translate(kHandSize / 2.0, kHandSize / 2.0);
    canvas.rotate(-0.45);
    canvas.glow(0, 4, 34, pal::kGold.light.withAlpha(0.9));
    // The cuff goes down before the glove, whose lower edge at y = 118 overlaps the cuff's top at
    // y = 100.
    canvas.roundedRect(10, 100, 66, 34, 12);
    canvas.sticker(pal::kSky, kOutline);
    canvas.moveTo(-6, 10);
    canvas.curveTo(-6, -4, 22, -4, 22, 10);
    canvas.lineTo(22, 56);
    // Three bumps: the base of the pointing finger, then two folded fingers. Each curve starts
    // where the last one ended, so the order of the x values matters. The first starts at 56 to
    // meet the line above; control points 16 higher lift a level bump by 12, so the last peaks at
    // y = 48.
    for (const double x : {22.0, 46.0, 68.0}) {
        const double top = x == 22.0 ? 56 : 60;
        canvas.curveTo(x, top - 16, x + 22, top - 16, x + 22, top);
    }
    canvas.lineTo(90, 92);
    canvas.curveTo(90, 118, 76, 118, 76, 118);
    canvas.lineTo(10, 118);
    // The outline returns along the palm and round the thumb to (-6, 70), and closing the path
    // then draws the pointing finger's left side up to (-6, 10).
    canvas.curveTo(-6, 110, -24, 86, -36, 70);
    canvas.curveTo(-44, 58, -30, 46, -20, 56);
    canvas.lineTo(-6, 70);
    canvas.closePath();
    canvas.sticker(glove, kOutline);
    // Creases at the x values where the folded fingers begin, drawn after the glove's fill so that
    // they stay visible.
    for (const double x : {46.0, 68.0}) {
        canvas.moveTo(x, 62);
        canvas.lineTo(x, 80);
        canvas.stroke(glove.line.withAlpha(0.7), 4);
    }
    canvas.shine(4, 14, 6, 12, 0.7);
    canvas.restore();
    return canvas.toImage();
}

bool EasyBoardPictures::generate(GenerationContext& context) {
    bool ok = PngWriter::write(context.output, "EasyMode/choose_bg.png", drawFrame());
    ok &= PngWriter::write(context.output, "cham.png", drawMarker());
    ok &= PngWriter::write(context.output, "Home/Menu.png",
                           drawButton(kMenuButtonSize, pal::kLavender, IconPainter::Glyph::Home));
    ok &= PngWriter::write(context.output, "Home/next_bt.png",
                           drawButton(kEndButtonSize, pal::kMint, IconPainter::Glyph::Next));
    ok &= PngWriter::write(context.output, "Home/replay_bt.png",
                           drawButton(kEndButtonSize, pal::kPeach, IconPainter::Glyph::Replay));
    ok &= PngWriter::write(context.output, "Home/guide.png", drawGuideHand());
    return ok;
}

}  // namespace assetgen
