/*
 * Paints the buttons and the frame as separate images. Each method opens its own canvas, paints
 * from back to front and returns the pixels, so the methods share no state and can be called in
 * any order. The button shapes drawn here are fractions of the button's size and scale with it,
 * while the frame's insets and line width are plain pixels.
 */
#include "hard/PhotoPictures.h"

#include "Canvas.h"
#include "IconPainter.h"
#include "Palette.h"

namespace assetgen {
namespace {

namespace pal = palette;

// A rounded candy square, the camera's own shape, so it does not read as one more round menu button.
void candySquare(Canvas& canvas, const Tone& tone) {
    // The square is drawn twice, first translucent and 0.04 of the size lower, so a strip of
    // shadow shows under the candy: about 4.6 pixels on a 116-pixel canvas. The width alone sets
    // the measures, so the canvas must be square.
    const double s = canvas.width();
    canvas.roundedRect(s * 0.06, s * 0.09, s * 0.88, s * 0.86, s * 0.24);
    canvas.fill(tone.line.withAlpha(0.45));
    canvas.roundedRect(s * 0.06, s * 0.05, s * 0.88, s * 0.86, s * 0.24);
    canvas.sticker(tone, s * 0.04);
    canvas.shine(s * 0.32, s * 0.2, s * 0.16, s * 0.06, 0.7);
}

}  // namespace

engine::RgbaImage PhotoPictures::cameraButton() {
    Canvas canvas(kButtonSize, kButtonSize);
    candySquare(canvas, pal::kSky);
    const double s = kButtonSize;
    canvas.roundedRect(s * 0.22, s * 0.34, s * 0.56, s * 0.4, s * 0.08);
    canvas.fill(pal::kWhite);
    canvas.roundedRect(s * 0.36, s * 0.27, s * 0.2, s * 0.1, s * 0.03);
    canvas.fill(pal::kWhite);
    canvas.circle(s * 0.5, s * 0.54, s * 0.13);
    canvas.fill(pal::kSky.base);
    canvas.circle(s * 0.5, s * 0.54, s * 0.08);
    canvas.fill(pal::kSky.line);
    canvas.circle(s * 0.47, s * 0.51, s * 0.03);
    canvas.fill(pal::kWhite);
    canvas.heart(s * 0.68, s * 0.42, s * 0.08);
    canvas.fill(pal::kRose.base);
    return canvas.toImage();
}

engine::RgbaImage PhotoPictures::shareButton() {
    Canvas canvas(kSmallButtonSize, kSmallButtonSize);
    IconPainter::button(canvas, pal::kMint, IconPainter::Glyph::Share);
    return canvas.toImage();
}

engine::RgbaImage PhotoPictures::closeButton() {
    Canvas canvas(kSmallButtonSize, kSmallButtonSize);
    const double s = kSmallButtonSize, c = s / 2;
    canvas.circle(c, c + s * 0.03, s * 0.45);
    canvas.fill(pal::kRose.line.withAlpha(0.45));
    canvas.circle(c, c, s * 0.44);
    canvas.sticker(pal::kRose, s * 0.04);
    canvas.shine(c - s * 0.14, c - s * 0.22, s * 0.14, s * 0.06, 0.7);
    canvas.moveTo(c - s * 0.15, c - s * 0.15);
    canvas.lineTo(c + s * 0.15, c + s * 0.15);
    // Jumping starts the second bar without joining it to the first, so one stroke paints the
    // cross.
    canvas.jumpTo(c + s * 0.15, c - s * 0.15);
    canvas.lineTo(c - s * 0.15, c + s * 0.15);
    canvas.stroke(pal::kWhite, s * 0.1);
    return canvas.toImage();
}

engine::RgbaImage PhotoPictures::whiteFrame() {
    Canvas canvas(kFrameWidth, kFrameHeight);
    canvas.roundedRect(0, 0, kFrameWidth, kFrameHeight, 36);
    canvas.fill(pal::kWhite);
    canvas.roundedRect(10, 10, kFrameWidth - 20, kFrameHeight - 20, 28);
    canvas.stroke(pal::kPink.light, 6);
    return canvas.toImage();
}

}  // namespace assetgen
