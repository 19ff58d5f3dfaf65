/*
 * Paints the loading screen's pictures with fixed coordinates on canvases of fixed size. The logo
 * is built in layers, decoration first and title last, and the title's length decides whether it
 * takes one line or two. The ring is drawn straight through cairo, because its bands need two
 * circles in one path. Only the title comes from the settings; everything else is constant.
 */
#include "families/HomeAssets.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "Canvas.h"
#include "Clipart.h"
#include "Palette.h"
#include "PngWriter.h"
#include "TextPainter.h"

namespace assetgen {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr int kLogoWidth = 700;
constexpr int kLogoHeight = 300;
// The ring is drawn over the logo at a similar scale: the letters stay within this width so they sit
// inside the ring's hole.
constexpr double kTitleMaxWidth = 560;
constexpr double kTitleMaxSize = 88;
constexpr double kTitleOutline = 14;

void drawTitle(Canvas& canvas, const std::string& title) {
    const TextPainter painter;
    const double singleSize = painter.fitSize(title, kTitleMaxSize, kTitleMaxWidth);
    std::vector<std::string> lines = HomeAssets::splitTitle(title);
    // One line is kept while it can be at least 72 high, or when there is no space to break at.
    // Two lines start from 88 × 0.8 = 70.4, so breaking a title that reaches 72 would only make
    // its letters smaller.
    if (singleSize >= 72 || lines.size() == 1) {
        painter.drawCandy(canvas, title, kLogoWidth / 2.0, 196, singleSize, palette::kPink,
                          palette::kRose.line, kTitleOutline);
        return;
    }
    const Tone tones[] = {palette::kPink, palette::kLavender};
    const Rgba outlines[] = {palette::kRose.line, palette::kLavender.line};
    double size = kTitleMaxSize * 0.8;
    // Both lines take the smaller of their fitting sizes, so the longer one sets the height of the
    // two.
    for (const std::string& line : lines)
        size = std::min(size, painter.fitSize(line, kTitleMaxSize * 0.8, kTitleMaxWidth));
    // The lines sit at 150 and 238. The colour arrays hold two entries, which is enough because
    // splitTitle returns at most two lines.
    for (std::size_t i = 0; i < lines.size(); ++i)
        painter.drawCandy(canvas, lines[i], kLogoWidth / 2.0, 150 + 88.0 * static_cast<double>(i), size,
                          tones[i], outlines[i], kTitleOutline);
}

void drawLogoDecoration(Canvas& canvas) {
    Clipart::crown(canvas, kLogoWidth / 2.0, 62, 120);
    Clipart::heart(canvas, kLogoWidth / 2.0 - 120, 70, 40, palette::kRose);
    Clipart::heart(canvas, kLogoWidth / 2.0 + 120, 70, 40, palette::kRose);
    const struct {
        double x, y, size;
    } twinkles[] = {{70, 110, 34},  {630, 120, 30}, {95, 250, 24},
                    {610, 258, 28}, {200, 40, 20},  {505, 36, 22}};
    for (const auto& twinkle : twinkles) {
        canvas.twinkle(twinkle.x, twinkle.y, twinkle.size);
        canvas.sticker(palette::kGold, 2.5);
    }
}

}  // namespace

// Tries each space and keeps the one closest to half the length. "Princess Puzzle Party" has 21
// characters, so the middle is 10; its spaces at 8 and 15 are 2 and 5 away, and the first wins. On
// a tie the earlier space stays, because the comparison is strict.
std::vector<std::string> HomeAssets::splitTitle(const std::string& title) {
    std::size_t best = std::string::npos;
    for (std::size_t at = title.find(' '); at != std::string::npos; at = title.find(' ', at + 1)) {
        const auto distance = [&](std::size_t p) {
            // Signed values are needed here: subtracting the unsigned positions would wrap round
            // for a space left of the middle.
            return std::abs(static_cast<long>(p) - static_cast<long>(title.size() / 2));
        };
        if (best == std::string::npos || distance(at) < distance(best))
            best = at;
    }
    if (best == std::string::npos)
        return {title};
    // The space at the break belongs to neither line.
    return {title.substr(0, best), title.substr(best + 1)};
}

engine::RgbaImage HomeAssets::drawLogo(const std::string& title) {
    Canvas canvas(kLogoWidth, kLogoHeight);
    drawLogoDecoration(canvas);
    drawTitle(canvas, title);
    return canvas.toImage();
}

engine::RgbaImage HomeAssets::drawProgressRing() {
    constexpr double kCentre = 200, kOuter = 194, kInner = 164;
    Canvas canvas(400, 400);
    // The band: an even-odd pair of circles leaves the middle clear.
    cairo_t* cairo = canvas.cairo();
    cairo_new_path(cairo);
    cairo_arc(cairo, kCentre, kCentre, kOuter, 0, 2 * kPi);
    // Without a new sub-path cairo would join the two circles with a straight line across the
    // band.
    cairo_new_sub_path(cairo);
    // Running the inner circle backwards cancels the winding of the outer one, so the middle stays
    // empty under the non-zero fill rule as well.
    cairo_arc_negative(cairo, kCentre, kCentre, kInner, 2 * kPi, 0);
    canvas.sticker(palette::kGold, 5);
    // The pink band is inset by 8 on both edges, from radius 172 to 186, which leaves a gold rim
    // inside and outside.
    cairo_new_path(cairo);
    cairo_arc(cairo, kCentre, kCentre, kOuter - 8, 0, 2 * kPi);
    cairo_new_sub_path(cairo);
    cairo_arc_negative(cairo, kCentre, kCentre, kInner + 8, 2 * kPi, 0);
    canvas.sticker(palette::kPink, 3);
    // The 24 ornaments stand 15 degrees apart at radius 179, the middle of the band. Every sixth
    // is a heart, which puts hearts at the right, bottom, left and top and five dots between
    // neighbours.
    for (int i = 0; i < 24; ++i) {
        const double angle = i * 2 * kPi / 24;
        const double radius = (kOuter + kInner) / 2;
        const double x = kCentre + radius * std::cos(angle), y = kCentre + radius * std::sin(angle);
        if (i % 6 == 0) {
            canvas.heart(x, y + 1, 20);
            canvas.sticker(palette::kRose, 2);
        } else {
            canvas.circle(x, y, 5);
            canvas.sticker(palette::kCream, 1.5);
        }
    }
    return canvas.toImage();
}

bool HomeAssets::generate(GenerationContext& context) {
    Canvas white(64, 64);
    white.clear(palette::kWhite);
    bool ok = PngWriter::write(context.output, "Home/white.png", white.toImage());
    ok &= PngWriter::write(context.output, "Home/loading.png", drawLogo(context.settings.appTitle));
    ok &= PngWriter::write(context.output, "Home/loadingImg.png", drawProgressRing());
    return ok;
}

}  // namespace assetgen
