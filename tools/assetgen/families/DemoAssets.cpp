/*
 * Paints a star and a balloon, each on its own canvas, and writes both as PNGs. The balloon is
 * still written when the star fails.
 */
#include "families/DemoAssets.h"

#include "Canvas.h"
#include "Clipart.h"
#include "Palette.h"
#include "PngWriter.h"

namespace assetgen {

bool DemoAssets::generate(GenerationContext& context) {
    Canvas star(128, 128);
    Clipart::star(star, 64, 64, 120, palette::kGold);
    Canvas balloon(128, 160);
    Clipart::balloon(balloon, 64, 80, 156, palette::kRose);
    bool ok = PngWriter::write(context.output, "Demo/star.png", star.toImage());
    ok &= PngWriter::write(context.output, "Demo/balloon.png", balloon.toImage());
    return ok;
}

}  // namespace assetgen
