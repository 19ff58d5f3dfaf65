/*
 * Paints the pictures of the house-ad card and of the grown-up check, and writes them as PNG
 * files. generate() walks a table that pairs an output path and canvas size with a drawing
 * function, gives each entry a new canvas, and carries on after a failed write while remembering
 * the failure. The drawing functions place shapes by the same size constants the table uses, so a
 * size must be changed in the constant and not in the table. The name picture alone depends on the
 * build settings.
 */
#include "families/HouseAdPictures.h"

#include <cmath>
#include <functional>

#include "Canvas.h"
#include "Clipart.h"
#include "Palette.h"
#include "PngWriter.h"
#include "TextPainter.h"

namespace assetgen {
namespace {

constexpr int kPanelWidth = 960;
constexpr int kPanelHeight = 640;
constexpr double kPanelRadius = 56;
constexpr double kPanelBorder = 12;
constexpr int kCloseSize = 112;
constexpr int kRingSize = 136;
// At the same scale the ring fits round the close button: its rose band starts at radius 53, just
// outside the button's white rim, which ends at 52.5.
constexpr double kRingWidth = 12;
constexpr int kPromoWidth = 640;
constexpr int kPromoHeight = 400;
constexpr int kNameWidth = 820;
constexpr int kNameHeight = 130;
constexpr double kNameMaxSize = 76;
constexpr double kNameOutline = 12;
constexpr int kHoldSize = 340;
constexpr double kHoldTrackWidth = 24;
constexpr double kHoldButtonRadius = 118;

void drawPanel(Canvas& canvas) {
    // A stroke spreads half its width to each side of the path, so an inset of half the border
    // keeps the whole border on the canvas.
    const double inset = kPanelBorder / 2.0;
    canvas.roundedRect(inset, inset, kPanelWidth - kPanelBorder, kPanelHeight - kPanelBorder, kPanelRadius);
    canvas.sticker(Tone{Rgba::hex(0xfff7fb), Rgba::hex(0xffe1ef), palette::kWhite}, kPanelBorder);
    // A few twinkles in the corners, where neither the picture nor the name goes.
    const struct {
        double x, y, size;
    } twinkles[] = {{70, 70, 46},
                    {kPanelWidth - 150, 64, 30},
                    {64, kPanelHeight - 80, 34},
                    {kPanelWidth - 70, kPanelHeight - 70, 48}};
    for (const auto& t : twinkles)
        canvas.twinkleSticker(t.x, t.y, t.size, palette::kPink.base.withAlpha(0.55));
}

void drawCloseButton(Canvas& canvas) {
    const double centre = kCloseSize / 2.0;
    // The shadow is drawn 3 lower with radius 52, so it ends at 111 on a canvas of 112; a larger
    // drop would be cut off.
    canvas.circle(centre, centre + 3, centre - 4);
    canvas.fill(palette::kRose.line.withAlpha(0.35));
    canvas.circle(centre, centre, centre - 6);
    canvas.sticker(palette::kRose, 6);
    canvas.circle(centre, centre, centre - 6);
    canvas.stroke(palette::kWhite, 5);
    const double arm = centre * 0.36;
    canvas.moveTo(centre - arm, centre - arm);
    canvas.lineTo(centre + arm, centre + arm);
    // Starts a second line without joining it to the first, so that one stroke paints both arms of
    // the cross.
    canvas.jumpTo(centre + arm, centre - arm);
    canvas.lineTo(centre - arm, centre + arm);
    cairo_set_line_cap(canvas.cairo(), CAIRO_LINE_CAP_ROUND);
    canvas.stroke(palette::kWhite, 13);
}

// Rose on a white rim, so it reads on the pale card and on the dim backdrop alike.
void drawRingOfSize(Canvas& canvas, int size, double width) {
    const double centre = size / 2.0;
    // Leaves room for the white rim, which is 5 wider than the ring. For size 136 and width 12 the
    // radius is 59 and the rim ends at 67.5, half a pixel inside the edge.
    const double radius = centre - width / 2.0 - 3;
    canvas.circle(centre, centre, radius);
    canvas.stroke(palette::kWhite, width + 5);
    canvas.circle(centre, centre, radius);
    canvas.stroke(palette::kRose.base, width);
}

void drawRing(Canvas& canvas) {
    drawRingOfSize(canvas, kRingSize, kRingWidth);
}

void drawHoldRing(Canvas& canvas) {
    drawRingOfSize(canvas, kHoldSize, kHoldTrackWidth);
}

// A closed padlock: the grown-up check's button, with a pale track round it that the hold ring fills.
void drawHoldButton(Canvas& canvas) {
    const double centre = kHoldSize / 2.0;
    // Same radius and width as drawRingOfSize() gives the hold ring, 155 and 29 here, so that the
    // ring covers the track exactly. Change one and the other must follow.
    canvas.circle(centre, centre, centre - kHoldTrackWidth / 2.0 - 3);
    canvas.stroke(palette::kWhite.withAlpha(0.6), kHoldTrackWidth + 5);
    canvas.circle(centre, centre + 5, kHoldButtonRadius);
    canvas.fill(palette::kLavender.line.withAlpha(0.35));
    canvas.circle(centre, centre, kHoldButtonRadius);
    canvas.sticker(palette::kLavender, 7);
    canvas.shine(centre - 30, centre - 60, 56, 24, 0.35);
    const double bodyWidth = 116;
    const double bodyHeight = 92;
    const double bodyTop = centre - 14;
    // Drops any leftover point, since cairo_arc() would otherwise draw a line from it to the start
    // of the shackle.
    cairo_new_path(canvas.cairo());
    cairo_arc(canvas.cairo(), centre, bodyTop, 34, M_PI, 2 * M_PI);
    canvas.stroke(palette::kWhite, 18);
    // The body comes after the shackle and covers its open ends, which stop at bodyTop.
    canvas.roundedRect(centre - bodyWidth / 2, bodyTop, bodyWidth, bodyHeight, 18);
    canvas.sticker(Tone{palette::kWhite, palette::kLemon.base, palette::kLavender.line}, 5);
    canvas.circle(centre, bodyTop + 36, 12);
    canvas.fill(palette::kLavender.line);
    // The slot starts 8 above the lower edge of the round hole, so the two merge into one keyhole.
    canvas.roundedRect(centre - 5, bodyTop + 40, 10, 30, 5);
    canvas.fill(palette::kLavender.line);
}

// What the card shows when the build's promoted game has no picture in the pack yet: a party table.
void drawPromoFallback(Canvas& canvas) {
    canvas.roundedRect(8, 8, kPromoWidth - 16, kPromoHeight - 16, 40);
    canvas.sticker(palette::kSky, 0);
    canvas.shine(kPromoWidth * 0.3, kPromoHeight * 0.22, 150, 50, 0.35);
    // The table top goes down before the cupcakes so that they stand in front of it.
    canvas.roundedRect(60, 290, kPromoWidth - 120, 40, 16);
    canvas.sticker(palette::kWood, 5);
    Clipart::cupcake(canvas, 200, 230, 130);
    Clipart::crown(canvas, 320, 120, 150);
    Clipart::cupcake(canvas, 440, 230, 130);
    Clipart::heart(canvas, 110, 120, 60, palette::kRose);
    Clipart::heart(canvas, kPromoWidth - 110, 120, 60, palette::kRose);
    Clipart::balloon(canvas, 90, 230, 90, palette::kLemon);
    Clipart::balloon(canvas, kPromoWidth - 90, 230, 90, palette::kMint);
}

std::function<void(Canvas&)> nameDrawer(const std::string& gameName) {
    // The name is captured by value because the drawer runs after nameDrawer() has returned. The
    // outline's width is taken off both sides before fitting, which leaves 796 of 820 for the
    // letters.
    return [gameName](Canvas& canvas) {
        const TextPainter painter;
        const double size = painter.fitSize(gameName, kNameMaxSize, kNameWidth - 2 * kNameOutline);
        painter.drawCandy(canvas, gameName, kNameWidth / 2.0, kNameHeight / 2.0, size, palette::kLavender,
                          palette::kLavender.line, kNameOutline);
    };
}

struct Picture {
    const char* path;
    int width;
    int height;
    std::function<void(Canvas&)> draw;
};

}  // namespace

bool HouseAdPictures::generate(GenerationContext& context) {
    const Picture pictures[] = {
        {"Desktop/ad-panel.png", kPanelWidth, kPanelHeight, drawPanel},
        {"Desktop/ad-close.png", kCloseSize, kCloseSize, drawCloseButton},
        {"Desktop/ad-ring.png", kRingSize, kRingSize, drawRing},
        {"Desktop/gate-hold.png", kHoldSize, kHoldSize, drawHoldButton},
        {"Desktop/gate-ring.png", kHoldSize, kHoldSize, drawHoldRing},
        {"Desktop/promo-fallback.png", kPromoWidth, kPromoHeight, drawPromoFallback},
        {"Desktop/promo-name.png", kNameWidth, kNameHeight, nameDrawer(context.settings.promotedGameName)},
    };
    bool ok = true;
    for (const Picture& picture : pictures) {
        // A canvas for each picture also keeps cairo settings apart, such as the round line caps
        // left by the close button.
        Canvas canvas(picture.width, picture.height);
        picture.draw(canvas);
        // The write stands left of && so that it still runs when an earlier picture has failed.
        ok = PngWriter::write(context.output, picture.path, canvas.toImage()) && ok;
    }
    return ok;
}

}  // namespace assetgen
