#include "families/NormalBoardPictures.h"

#include <array>

#include "Canvas.h"
#include "Palette.h"
#include "PngWriter.h"
#include "easy/Scenery.h"

namespace assetgen {
namespace {

namespace pal = palette;
constexpr double kWidth = NormalBoardPictures::kBarWidth;
constexpr double kHeight = NormalBoardPictures::kBarHeight;
// The row where the plank the pieces stand on begins: the waiting pieces' lower edges come down to about
// here at both of the game's stretches of the bar.
constexpr double kLedge = 210;
// The veil is stretched over the whole screen, so a small picture is enough.
constexpr int kVeilWidth = 334;
constexpr int kVeilHeight = 188;
const Tone kBack{Rgba::hex(0xfffafd), Rgba::hex(0xfbe9f6), Rgba::hex(0xd9a6cc)};
const Tone kPlank{Rgba::hex(0xfff0f7), Rgba::hex(0xffc4de), Rgba::hex(0xd9538f)};
const Tone kFront{Rgba::hex(0xffb3d4), Rgba::hex(0xf27fb2), Rgba::hex(0xb83270)};

// Lace scallops along the top edge, then a ribbon with stitches.
void laceTop(Canvas& canvas) {
    constexpr double kScallop = 36;
    for (double x = 0; x < kWidth + kScallop; x += kScallop) {
        canvas.circle(x, 22, kScallop * 0.52);
        canvas.sticker({pal::kWhite, Rgba::hex(0xfff4fa), pal::kPink.base}, 3);
        canvas.circle(x, 16, 3.5);
        canvas.fill(pal::kPink.base.withAlpha(0.6));
    }
    canvas.roundedRect(-10, 26, kWidth + 20, 26, 0);
    canvas.sticker(pal::kLavender, 3);
    canvas.moveTo(0, 39);
    canvas.lineTo(kWidth, 39);
    cairo_set_dash(canvas.cairo(), std::array<double, 2>{10, 8}.data(), 2, 0);
    canvas.stroke(pal::kWhite.withAlpha(0.9), 2.5);
    cairo_set_dash(canvas.cairo(), nullptr, 0, 0);
}

void backPanel(Canvas& canvas) {
    Scenery::gradient(canvas, 0, 50, kWidth, kLedge - 40, kBack.light, kBack.base);
    for (int row = 0; row < 4; ++row) {
        for (double x = 30 + (row % 2) * 56; x < kWidth; x += 112) {
            const double y = 78 + row * 36.0;
            if (row % 2)
                canvas.star(x, y, 9, 4);
            else
                canvas.heart(x, y, 16);
            canvas.fill(kBack.line.withAlpha(0.16));
        }
    }
}

void shelf(Canvas& canvas) {
    // A soft shadow where the back panel meets the plank.
    Scenery::gradient(canvas, 0, kLedge - 26, kWidth, 26, kBack.base.withAlpha(0),
                      kBack.line.withAlpha(0.35));
    canvas.roundedRect(-10, kLedge, kWidth + 20, 26, 0);
    canvas.sticker(kPlank, 3);
    canvas.shine(kWidth / 2, kLedge + 8, kWidth * 0.45, 4, 0.6);
    canvas.roundedRect(-10, kLedge + 26, kWidth + 20, 18, 0);
    canvas.sticker({kPlank.base, kPlank.line.mix(kPlank.base, 0.5), kPlank.line}, 3);
    Scenery::gradient(canvas, 0, kLedge + 44, kWidth, kHeight - kLedge - 44, kFront.light, kFront.base);
    for (double x = 56; x < kWidth; x += 112) {
        canvas.heart(x, kLedge + 92, 30);
        canvas.sticker({pal::kWhite, Rgba::hex(0xffe3f0), kFront.line}, 2.5);
        canvas.twinkleSticker(x + 56, kLedge + 100, 20, pal::kWhite.withAlpha(0.8));
    }
}

engine::RgbaImage drawBar() {
    Canvas canvas(NormalBoardPictures::kBarWidth, NormalBoardPictures::kBarHeight);
    backPanel(canvas);
    laceTop(canvas);
    shelf(canvas);
    return canvas.toImage();
}

engine::RgbaImage drawVeil() {
    Canvas canvas(kVeilWidth, kVeilHeight);
    canvas.clear(Rgba::hex(0x24142e));
    // Lighter in the middle, where the buttons rest, darker towards the edges.
    canvas.save();
    canvas.translate(kVeilWidth / 2.0, kVeilHeight / 2.0);
    canvas.scale(1.0, static_cast<double>(kVeilHeight) / kVeilWidth);
    cairo_t* cr = canvas.cairo();
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
    canvas.glow(0, 0, kVeilWidth * 0.6, pal::kWhite.withAlpha(0.2));
    canvas.restore();
    return canvas.toImage();
}

}  // namespace

bool NormalBoardPictures::generate(GenerationContext& context) {
    bool ok = PngWriter::write(context.output, "NormalMode/bg_choose.png", drawBar());
    ok &= PngWriter::write(context.output, "NormalMode/shadow_bg.png", drawVeil());
    return ok;
}

}  // namespace assetgen
