/*
 * Draws the pictures of a strip of choices: a round button with an arrow, a wide framed panel and
 * two plain white rectangles. Every picture is built on its own canvas from back to front, since
 * later shapes cover earlier ones, and generate writes the four files. The frame's window, seam,
 * pearls and corner hearts are all placed from kWindowInset, so a change to it moves them
 * together.
 */
#include "families/PickerPictures.h"

#include <array>
#include <cmath>

#include "Canvas.h"
#include "Palette.h"
#include "PngWriter.h"

namespace assetgen {
namespace {

namespace pal = palette;
const Tone kWindow{pal::kWhite, Rgba::hex(0xfff6ee), pal::kPink.base};
constexpr double kPanelRadius = 40;
constexpr double kWindowInset = 20;

engine::RgbaImage drawWhite(int width, int height) {
    Canvas canvas(width, height);
    canvas.clear(pal::kWhite);
    return canvas.toImage();
}

// A chunky up arrow in white, a faint shadow under it so it reads on the pale top of the button.
void arrowUp(Canvas& canvas, double centre, double size) {
    // The shadow pass must come first so the arrow lands on top of it. For the 96 button the
    // shadow sits 0.03 * 96, about 2.9 pixels, lower.
    for (const bool shadow : {true, false}) {
        const double y = centre + (shadow ? size * 0.03 : 0);
        canvas.moveTo(centre, y - size * 0.24);
        canvas.lineTo(centre + size * 0.22, y + size * 0.02);
        canvas.lineTo(centre + size * 0.09, y + size * 0.02);
        canvas.lineTo(centre + size * 0.09, y + size * 0.22);
        canvas.lineTo(centre - size * 0.09, y + size * 0.22);
        canvas.lineTo(centre - size * 0.09, y + size * 0.02);
        canvas.lineTo(centre - size * 0.22, y + size * 0.02);
        canvas.closePath();
        if (shadow) {
            canvas.fill(Rgba::hex(0x000000, 0.14));
        } else {
            cairo_set_line_join(canvas.cairo(), CAIRO_LINE_JOIN_ROUND);
            cairo_fill_preserve(canvas.cairo());
            canvas.stroke(pal::kWhite, size * 0.06);
        }
    }
}

// Little hearts in the panel's corners.
void cornerHearts(Canvas& canvas, double width, double height) {
    // With an inset of 16 the upper hearts sit 22 from the top and the lower ones 36 from the
    // bottom. The larger gap below allows for the panel ending 10 short of the canvas, where its
    // shadow shows.
    const double inset = kWindowInset / 2 + 6;
    for (const auto& [x, y] : {std::pair{inset + 8, inset + 6},
                               {width - inset - 8, inset + 6},
                               {inset + 8, height - inset - 20},
                               {width - inset - 8, height - inset - 20}}) {
        canvas.heart(x, y, 16);
        canvas.sticker(pal::kRose, 2);
    }
}

// A row of pearls along the window's lower edge, where the bodies' feet stand.
void pearlRow(Canvas& canvas, double width, double y) {
    // At the frame's width of 1334 this gives 28 pearls, from x = 60 to x = 1248; the bound keeps
    // them clear of the right-hand rim.
    for (double x = 60; x < width - 50; x += 44) {
        canvas.circle(x, y, 4.5);
        canvas.sticker({pal::kWhite, Rgba::hex(0xffe3f0), pal::kPink.base.withAlpha(0.7)}, 1.2);
    }
}

}  // namespace

engine::RgbaImage PickerPictures::drawListButton() {
    const double size = kListButtonSize;
    const double centre = size / 2;
    Canvas canvas(kListButtonSize, kListButtonSize);
    canvas.circle(centre, centre + 3, size * 0.46);
    canvas.fill(pal::kLavender.line.withAlpha(0.4));
    canvas.circle(centre, centre, size * 0.45);
    canvas.sticker(pal::kLavender, 4);
    // A ribbon ring of dots, the pack's lace touch.
    for (int dot = 0; dot < 16; ++dot) {
        // Steps of pi / 8 carry the sixteen dots once round the circle. Their radius of 0.37 * 96,
        // about 35.5, keeps them inside the disc's 43.2.
        const double angle = dot * 3.14159265358979323846 / 8;
        canvas.circle(centre + std::cos(angle) * size * 0.37, centre + std::sin(angle) * size * 0.37, 2);
        canvas.fill(pal::kWhite.withAlpha(0.7));
    }
    canvas.shine(centre - size * 0.14, centre - size * 0.22, size * 0.15, size * 0.07, 0.7);
    arrowUp(canvas, centre, size);
    return canvas.toImage();
}

engine::RgbaImage PickerPictures::drawFrame() {
    const double width = kFrameWidth;
    const double height = kFrameHeight;
    Canvas canvas(kFrameWidth, kFrameHeight);
    // A soft shadow under the panel, so the strip floats over the board it dims.
    canvas.roundedRect(6, 14, width - 12, height - 16, kPanelRadius);
    canvas.fill(pal::kLavender.line.withAlpha(0.28));
    // The panel spans rows 4 to 290 and the shadow 14 to 298, so 8 rows of shadow show below it.
    canvas.roundedRect(4, 4, width - 8, height - 14, kPanelRadius);
    canvas.sticker(pal::kPink, 5);
    canvas.shine(width / 2, 14, width * 0.42, 6, 0.55);
    canvas.roundedRect(kWindowInset, kWindowInset - 2, width - 2 * kWindowInset,
                       height - 2 * kWindowInset - 6, kPanelRadius - 14);
    canvas.sticker(kWindow, 3);
    canvas.roundedRect(kWindowInset + 9, kWindowInset + 7, width - 2 * kWindowInset - 18,
                       height - 2 * kWindowInset - 24, kPanelRadius - 20);
    // The dash pattern stays set on the cairo context until it is changed. Without the reset after
    // the stroke, the outlines of the pearls and hearts could come out dashed.
    cairo_set_dash(canvas.cairo(), std::array<double, 2>{10, 8}.data(), 2, 0);
    canvas.stroke(pal::kPink.base.withAlpha(0.45), 2);
    cairo_set_dash(canvas.cairo(), nullptr, 0, 0);
    // This is row 258, just above the dashed seam's lower edge at 263.
    pearlRow(canvas, width, height - kWindowInset - 22);
    cornerHearts(canvas, width, height);
    return canvas.toImage();
}

bool PickerPictures::generate(GenerationContext& context) {
    // Each later result is joined with &=, which does not short-circuit, so all four files are
    // attempted even when one fails.
    bool ok = PngWriter::write(context.output, "res/btnList.png", drawListButton());
    ok &= PngWriter::write(context.output, "res/khung1.png", drawFrame());
    ok &= PngWriter::write(context.output, "res/NormalWhite.png", drawWhite(kEntryWidth, kEntryHeight));
    ok &= PngWriter::write(context.output, "Home/NormalWhite.png", drawWhite(kWhiteSize, kWhiteSize));
    return ok;
}

}  // namespace assetgen
