/*
 * Draws small pictures on canvases of their own and packs them into three sprite sheets, written
 * as plists with PNG textures. The drawing helpers keep no state between calls and return finished
 * images; generate() gives each image its frame name, adds it to a packer and writes the sheet
 * once its frames are in. One texture key from the settings serves all three sheets, and a failed
 * sheet turns the result false without stopping the ones after it.
 */
#include "families/HomeSheets.h"

#include <cmath>
#include <functional>
#include <string>

#include "Canvas.h"
#include "Clipart.h"
#include "IconPainter.h"
#include "Palette.h"
#include "SpriteSheetPacker.h"

namespace assetgen {
namespace {

// The ball's physics circle has a radius of 135, so the picture is a little larger than 270.
constexpr int kBallSize = 280;
constexpr int kBallItemSize = 170;
// Small, because screens scale it up many times: the selection screen's touch areas are this frame
// scaled 23 × 14, which must stay the size of one sign.
constexpr int kShadowSize = 16;
constexpr int kShadowAlpha = 160;
// HomeSettingsBar::kButtonSize holds the same number separately and its fold positions are
// multiples of it, so the two must change together.
constexpr int kButtonSize = 120;

engine::RgbaImage drawBall() {
    Canvas canvas(kBallSize, kBallSize);
    const double centre = kBallSize / 2.0, radius = 132;
    canvas.glow(centre, centre, radius, palette::kSky.light.withAlpha(0.5));
    canvas.circle(centre, centre, radius);
    canvas.sticker({palette::kWhite.withAlpha(0.35), palette::kLavender.base.withAlpha(0.35),
                    palette::kLavender.line.withAlpha(0.85)},
                   6);
    canvas.circle(centre, centre, radius - 10);
    canvas.stroke(palette::kWhite.withAlpha(0.6), 4);
    canvas.shine(centre - 52, centre - 62, 38, 24, 0.85);
    canvas.shine(centre + 70, centre + 58, 12, 8, 0.6);
    // A ring of little gold stars makes it a "star ball".
    for (int i = 0; i < 8; ++i) {
        // Eight stars stand 45 degrees apart. The 0.3 radian turn keeps them off the axes: a star
        // at angle 0 would sit 128 from the centre and its 13-pixel reach would pass the canvas
        // edge at 140, while now the furthest centre is about 122 out along either axis.
        const double angle = i * 3.14159265358979323846 / 4 + 0.3;
        canvas.star(centre + (radius - 4) * std::cos(angle), centre + (radius - 4) * std::sin(angle), 13, 6);
        canvas.sticker(palette::kGold, 2);
    }
    return canvas.toImage();
}

engine::RgbaImage drawBallItem(int index) {
    Canvas canvas(kBallItemSize, kBallItemSize);
    const double c = kBallItemSize / 2.0, size = kBallItemSize * 0.9;
    // The closures capture the canvas and sizes by reference and draw nothing until called, so
    // building the table costs no painting. They must not outlive this call.
    const std::function<void()> items[] = {
        [&] { Clipart::crown(canvas, c, c + 6, size); },
        [&] { Clipart::heart(canvas, c, c, size, palette::kRose); },
        [&] { Clipart::flower(canvas, c, c, size, palette::kPink); },
        [&] { Clipart::butterfly(canvas, c, c + 4, size, palette::kSky); },
        [&] { Clipart::wand(canvas, c, c, size); },
        [&] { Clipart::cupcake(canvas, c, c, size); },
        [&] { Clipart::gem(canvas, c, c, size, palette::kMint); },
        [&] { Clipart::bow(canvas, c, c, size, palette::kLavender); },
    };
    // The divisor must equal the table's length, and index must not be negative. Index 0 is the
    // crown, which generate() names "star_item1.png".
    items[index % 8]();
    return canvas.toImage();
}

engine::RgbaImage drawShadow() {
    Canvas canvas(kShadowSize, kShadowSize);
    // Dividing by 255.0 keeps the fraction, about 0.63; whole-number division would give 0, a
    // fully clear frame.
    canvas.clear(Rgba::hex(0x000000, kShadowAlpha / 255.0));
    return canvas.toImage();
}

engine::RgbaImage drawMarker() {
    Canvas canvas(16, 16);
    canvas.circle(8, 8, 6);
    canvas.fill(palette::kWhite);
    return canvas.toImage();
}

engine::RgbaImage drawButton(const Tone& tone, IconPainter::Glyph glyph) {
    Canvas canvas(kButtonSize, kButtonSize);
    IconPainter::button(canvas, tone, glyph);
    return canvas.toImage();
}

}  // namespace

bool HomeSheets::generate(GenerationContext& context) {
    const engine::TextureKey& key = context.settings.textureKey;
    SpriteSheetPacker balls;
    balls.add("star.png", drawBall());
    for (int i = 0; i < 8; ++i)
        balls.add("star_item" + std::to_string(i + 1) + ".png", drawBallItem(i));
    bool ok = balls.write(context.output, "Home/ballDeal.plist", SheetTexture::Png, key);

    SpriteSheetPacker small;
    small.add("shadow_bg.png", drawShadow());
    small.add("know.png", drawMarker());
    ok &= small.write(context.output, "Home/spriteSmall.plist", SheetTexture::Png, key);

    SpriteSheetPacker buttons;
    buttons.add("HomeBtn_setting.png", drawButton(palette::kRose, IconPainter::Glyph::Gear));
    buttons.add("HomeBtn_music.png", drawButton(palette::kLavender, IconPainter::Glyph::MusicNote));
    buttons.add("HomeBtn_language.png", drawButton(palette::kSky, IconPainter::Glyph::Globe));
    buttons.add("HomeBtn_info.png", drawButton(palette::kMint, IconPainter::Glyph::Info));
    buttons.add("HomeBtn_share.png", drawButton(palette::kPeach, IconPainter::Glyph::Share));
    ok &= buttons.write(context.output, "Home/Home_btn/HomeBtn.plist", SheetTexture::Png, key);
    return ok;
}

}  // namespace assetgen
