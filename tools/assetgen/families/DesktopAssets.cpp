#include "families/DesktopAssets.h"

#include <iterator>
#include <numbers>
#include <tuple>

#include "Clipart.h"
#include "DollPainter.h"
#include "Palette.h"
#include "PngWriter.h"

namespace assetgen {
namespace {

namespace pal = palette;

// The icon is drawn in a 100-unit box, then scaled to each size.
constexpr double kIconBox = 100;
// The princess on the promotion card: the first easy-mode doll, so the card looks like our own family.
const DollLook kPromoPrincess{pal::kSkinFair, pal::kHairBlonde, HairStyle::Long,
                              pal::kPink,     pal::kGold,       DressStyle::Gown,
                              false,          Headwear::Tiara,  pal::kGold};
constexpr double kPromoPrincessScale = 0.72;

// A jigsaw piece about `size` across, centred on the origin: a rounded square with a knob on its top
// and right sides and a socket on its left.
void jigsawPath(Canvas& canvas, double size) {
    const double h = size * 0.36, knob = size * 0.13;
    cairo_t* cr = canvas.cairo();
    cairo_new_path(cr);
    cairo_move_to(cr, -h, -h);
    cairo_line_to(cr, -knob, -h);
    cairo_arc(cr, 0, -h - knob * 0.6, knob, std::numbers::pi * 0.75, std::numbers::pi * 2.25);
    cairo_line_to(cr, h, -h);
    cairo_line_to(cr, h, -knob);
    cairo_arc(cr, h + knob * 0.6, 0, knob, std::numbers::pi * 1.25, std::numbers::pi * 2.75);
    cairo_line_to(cr, h, h);
    cairo_line_to(cr, -h, h);
    cairo_line_to(cr, -h, knob);
    cairo_arc_negative(cr, -h + knob * 0.6, 0, knob, std::numbers::pi * 0.75, std::numbers::pi * 1.25);
    cairo_close_path(cr);
}

void puzzlePiece(Canvas& canvas, double cx, double cy, double size, double tilt, const Tone& tone) {
    canvas.save();
    canvas.translate(cx, cy);
    canvas.rotate(tilt);
    canvas.translate(0, size * 0.06);
    jigsawPath(canvas, size);
    canvas.fill(pal::kInk.withAlpha(0.18));
    canvas.translate(0, -size * 0.06);
    jigsawPath(canvas, size);
    canvas.sticker(tone, size * 0.03);
    canvas.heart(0, size * 0.02, size * 0.34);
    canvas.sticker(pal::kRose, size * 0.02);
    canvas.shine(-size * 0.16, -size * 0.18, size * 0.1, size * 0.06, 0.7);
    canvas.restore();
}

void promoBackdrop(Canvas& canvas) {
    const double w = DesktopAssets::kPromoWidth, h = DesktopAssets::kPromoHeight;
    canvas.roundedRect(0, 0, w, h, 0);
    canvas.sticker({Rgba::hex(0xffe3f1), Rgba::hex(0xe6dcff), pal::kLavender.line}, 0);
    // Soft rays behind the princess, like a stage light.
    canvas.glow(w * 0.38, h * 0.42, h * 0.62, pal::kWhite.withAlpha(0.75));
    for (const auto& [cx, top, half, tone] :
         {std::tuple{w * 0.15, h * 0.78, w * 0.42, pal::kMint}, {w * 0.85, h * 0.74, w * 0.45, pal::kMint}}) {
        canvas.ellipse(cx, top + half * 0.55, half, half * 0.55);
        canvas.sticker(tone, 0);
    }
    canvas.moveTo(-10, h * 0.86);
    canvas.curveTo(w * 0.3, h * 0.8, w * 0.7, h * 0.92, w + 10, h * 0.84);
    canvas.lineTo(w + 10, h + 10);
    canvas.lineTo(-10, h + 10);
    canvas.closePath();
    canvas.sticker({Rgba::hex(0xc9f2a8), Rgba::hex(0x9fdc7c), Rgba::hex(0x5ea845)}, 0);
}

}  // namespace

void DesktopAssets::paintIcon(Canvas& canvas) {
    canvas.save();
    canvas.scale(canvas.width() / kIconBox, canvas.height() / kIconBox);
    // A soft drop below the badge, then the badge: a pink disc with a white rim.
    canvas.circle(50, 52.5, 46);
    canvas.fill(pal::kInk.withAlpha(0.22));
    canvas.circle(50, 50, 46);
    canvas.sticker({pal::kWhite, pal::kCream.base, pal::kRose.line}, 3);
    canvas.circle(50, 50, 39);
    canvas.sticker({Rgba::hex(0xffc2dc), pal::kRose.base, pal::kRose.line}, 0);
    canvas.glow(50, 44, 30, pal::kWhite.withAlpha(0.45));
    Clipart::crown(canvas, 50, 52, 72);
    canvas.twinkleSticker(22, 28, 13, pal::kWhite);
    canvas.twinkleSticker(79, 74, 10, pal::kWhite);
    canvas.restore();
}

void DesktopAssets::paintPromo(Canvas& canvas) {
    promoBackdrop(canvas);
    const double w = kPromoWidth, h = kPromoHeight;
    for (const auto& [x, y, size] : {std::tuple{70.0, 70.0, 26.0},
                                     {560.0, 60.0, 22.0},
                                     {600.0, 210.0, 16.0},
                                     {40.0, 230.0, 14.0},
                                     {300.0, 40.0, 18.0}}) {
        canvas.twinkleSticker(x, y, size, pal::kWhite);
    }
    Clipart::heart(canvas, 78, 292, 44, pal::kPink);
    Clipart::star(canvas, 110, 150, 44, pal::kGold);
    // The princess stands on the grass, a little left of the middle.
    canvas.save();
    const double princessWidth = DollPainter::kWidth * kPromoPrincessScale;
    canvas.translate(w * 0.36 - princessWidth / 2, h - DollPainter::kHeight * kPromoPrincessScale + 6);
    canvas.scale(kPromoPrincessScale, kPromoPrincessScale);
    for (const DollLayer layer : {DollLayer::Body, DollLayer::Dress, DollLayer::Hair, DollLayer::Crown})
        canvas.picture(DollPainter::draw(kPromoPrincess, layer), 0, 0);
    canvas.restore();
    // Beside her, the puzzle piece she is about to fit, with a sparkle of magic round it.
    canvas.glow(w * 0.7, h * 0.5, 120, pal::kLemon.base.withAlpha(0.5));
    puzzlePiece(canvas, w * 0.7, h * 0.5, 190, -0.18, pal::kSky);
    canvas.twinkleSticker(w * 0.83, h * 0.3, 30, pal::kGold.base);
    canvas.twinkleSticker(w * 0.58, h * 0.72, 22, pal::kGold.base);
}

bool DesktopAssets::generate(GenerationContext& context) {
    bool ok = true;
    for (const int size : kIconSizes) {
        Canvas canvas(size, size);
        paintIcon(canvas);
        ok &= PngWriter::write(context.output, "Desktop/icon-" + std::to_string(size) + ".png",
                               canvas.toImage());
    }
    const int svgSize = kIconSizes[std::size(kIconSizes) - 1];
    const std::string svg = Canvas::drawSvg(svgSize, svgSize, paintIcon);
    ok &= !svg.empty() && context.output.write("Desktop/icon.svg", svg) != OutputFolder::Outcome::Failed;
    Canvas promo(kPromoWidth, kPromoHeight);
    paintPromo(promo);
    ok &= PngWriter::write(context.output, "Desktop/promo-game.png", promo.toImage());
    return ok;
}

}  // namespace assetgen
