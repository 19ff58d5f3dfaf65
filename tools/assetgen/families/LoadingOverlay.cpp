/*
 * Paints the loading overlay's three pictures and encodes the node tree that refers to them by
 * path. The backdrop is a grid of faint shapes over a gradient, while the bar and its trough come
 * from one capsule painter called with different sizes and tones. The file constants are shared by
 * the writing step and the layout, so a renamed picture stays in step with the node that shows it.
 * The layout comes last and is written only if the pictures succeeded.
 */
#include "families/LoadingOverlay.h"

#include "Canvas.h"
#include "Clipart.h"
#include "Palette.h"
#include "PngWriter.h"
#include "easy/Scenery.h"
#include "engine/base/Log.h"
#include "engine/formats/CsbFile.h"

namespace assetgen {
namespace {

namespace pal = palette;

constexpr int kBackdropWidth = 1334;
constexpr int kBackdropHeight = 750;
// The trough's rim shows around the fill.
constexpr int kRim = 12;
// The trough outgrows the bar by the rim on both sides: 460 + 2 * 12 = 484 long and 54 + 2 * 12 =
// 78 thick. Since both nodes share one centre, 12 pixels show all round.
constexpr int kTroughLength = LoadingOverlay::kBarLength + 2 * kRim;
constexpr int kTroughThickness = LoadingOverlay::kBarThickness + 2 * kRim;
constexpr const char* kBackdropFile = "Loading/loading_bg.png";
constexpr const char* kBarFile = "Loading/loading_bar.png";
constexpr const char* kTroughFile = "Loading/loading_shadow.png";

// Sweets and sparkles on a soft pink: it reads the same stretched to any shape of screen.
engine::RgbaImage backdrop() {
    Canvas canvas(kBackdropWidth, kBackdropHeight);
    Scenery::gradient(canvas, 0, 0, kBackdropWidth, kBackdropHeight, Rgba::hex(0xffe3f0),
                      Rgba::hex(0xe8dcff));
    const Tone tones[] = {pal::kPink, pal::kLavender, pal::kSky, pal::kLemon, pal::kMint};
    for (int row = 0; row < 6; ++row) {
        for (int column = 0; column < 10; ++column) {
            // Odd rows move right by 68, half the column step of 136, so their shapes sit between
            // those of the rows above and below. Their last shape is centred at 70 + 9 * 136 + 68
            // = 1362, beyond the 1334 wide picture, so the edge cuts it off.
            const double x = 70 + column * 136 + (row % 2) * 68;
            const double y = 60 + row * 128;
            // Neighbours in a row take consecutive tones, and each row starts three tones further
            // on, so columns do not repeat one colour downwards.
            const Tone& tone = tones[(row * 3 + column) % 5];
            switch ((row + column) % 3) {
                case 0:
                    canvas.heart(x, y, 30);
                    canvas.fill(tone.base.withAlpha(0.45));
                    break;
                case 1:
                    canvas.star(x, y, 18, 8, 5, 0.3 * column);
                    canvas.fill(tone.base.withAlpha(0.45));
                    break;
                default:
                    canvas.twinkle(x, y, 16);
                    canvas.fill(pal::kWhite.withAlpha(0.8));
                    break;
            }
        }
    }
    return canvas.toImage();
}

// A capsule lying down, `length` by `thickness`, filling its own picture.
engine::RgbaImage capsule(int length, int thickness, const Tone& tone, double outline, bool candyStripes) {
    Canvas canvas(length, thickness);
    // Half of the outline lies outside the path, so the shape is drawn in by that half plus one
    // spare pixel: 2.5 for the bar's outline of 3, and 4 for the trough's 6.
    const double inset = outline / 2 + 1;
    canvas.roundedRect(inset, inset, length - 2 * inset, thickness - 2 * inset, thickness / 2.0 - inset);
    canvas.sticker(tone, outline);
    if (candyStripes) {
        canvas.save();
        canvas.roundedRect(inset + 3, inset + 3, length - 2 * inset - 6, thickness - 2 * inset - 6,
                           thickness / 2.0 - inset - 3);
        // The clip keeps the stripes 3 pixels inside the capsule's path. It lasts until the
        // restore below, which has to come before the shine.
        cairo_clip(canvas.cairo());
        // Each stripe is 16 wide with a gap of 20 and leans right by the full thickness. Starting
        // at minus the thickness lets the first one reach the top left corner, which would
        // otherwise stay bare.
        for (double x = -thickness; x < length; x += 36) {
            canvas.moveTo(x, thickness);
            canvas.lineTo(x + 16, thickness);
            canvas.lineTo(x + 16 + thickness, 0);
            canvas.lineTo(x + thickness, 0);
            canvas.closePath();
            canvas.fill(pal::kWhite.withAlpha(0.35));
        }
        canvas.restore();
        canvas.shine(length / 2.0, thickness * 0.3, length * 0.42, thickness * 0.12, 0.55);
    }
    return canvas.toImage();
}

engine::CsbNodeData sprite(const char* name, const char* file, engine::Vec2 at, int z) {
    engine::CsbNodeData node;
    node.className = "Sprite";
    node.name = name;
    node.image = engine::CsbImage::file(file);
    node.position = at;
    node.zOrder = z;
    return node;
}

}  // namespace

engine::RgbaImage LoadingOverlay::drawBackdrop() {
    return backdrop();
}

engine::CsbNodeData LoadingOverlay::layout() {
    const engine::Vec2 centre(kTroughLength / 2.f, kTroughThickness / 2.f);
    engine::CsbNodeData root;
    root.name = "LoadingLayer";
    root.size = engine::Size(kTroughLength, kTroughThickness);
    // The z orders stack the backdrop behind the trough and the bar on top of it.
    root.children.push_back(sprite("loading_bg_3", kBackdropFile, centre, -1));
    root.children.push_back(sprite("loading_shadow", kTroughFile, centre, 0));
    engine::CsbNodeData bar;
    bar.className = "LoadingBar";
    bar.name = "LoadingBar";
    bar.image = engine::CsbImage::file(kBarFile);
    bar.position = centre;
    bar.zOrder = 1;
    root.children.push_back(bar);
    return root;
}

bool LoadingOverlay::generate(GenerationContext& context) {
    bool ok = PngWriter::write(context.output, kBackdropFile, backdrop());
    // The &= on a bool does not short-circuit, so the remaining pictures are written even after
    // one fails.
    ok &= PngWriter::write(context.output, kBarFile, capsule(kBarLength, kBarThickness, pal::kRose, 3, true));
    ok &= PngWriter::write(context.output, kTroughFile,
                           capsule(kTroughLength, kTroughThickness, pal::kCream, 6, false));
    std::string error;
    const std::string bytes = engine::CsbFile::encode(layout(), &error);
    // Empty bytes are the sign that encoding failed, with the reason in the error text. The
    // pictures written above stay in the output.
    if (bytes.empty()) {
        engine::log("assetgen: res/LoadingLayer.csb cannot be written: %s", error.c_str());
        return false;
    }
    return ok && context.output.write("res/LoadingLayer.csb", bytes) != OutputFolder::Outcome::Failed;
}

}  // namespace assetgen
