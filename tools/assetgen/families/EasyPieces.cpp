#include "families/EasyPieces.h"

#include <algorithm>
#include <array>
#include <vector>

#include "Canvas.h"
#include "PngWriter.h"
#include "SpriteSheetPacker.h"
#include "easy/EasyThemes.h"

namespace assetgen {
namespace {

// Enough clear pixels round a piece for the drop shadow's soft edge and for filtering when it scales.
constexpr int kTrimMargin = 6;
// A deep plum rather than black: dark enough to read as a hole, soft enough for the pastel scenes. The
// shape is solid, so nothing of the scene (a horizon, a shelf edge) runs across it.
constexpr uint8_t kShadowRgb[] = {0x4a, 0x33, 0x5c};
// The outline is feathered over a few pixels, so the hole looks soft rather than cut out.
constexpr int kFeatherRadius = 2;
constexpr int kFeatherPasses = 2;
// Pieces on the sheets rest at scale 0.3, so a 4096-wide texture keeps the three sheets few and sharp.
constexpr int kSheetMaxSide = 4096;

struct Bounds {
    int left, top, right, bottom;
};

Bounds opaqueBounds(const engine::RgbaImage& image) {
    Bounds bounds{image.width, image.height, -1, -1};
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (image.pixels[(static_cast<std::size_t>(y) * image.width + x) * 4 + 3] == 0)
                continue;
            bounds = {std::min(bounds.left, x), std::min(bounds.top, y), std::max(bounds.right, x),
                      std::max(bounds.bottom, y)};
        }
    }
    return bounds;
}

// One pass of a box blur of `radius` along rows (step 1) or columns (step = width) of `alpha`.
std::vector<int> boxBlurred(const std::vector<int>& alpha, int width, int height, bool alongRows,
                            int radius) {
    std::vector<int> out(alpha.size());
    const int length = alongRows ? width : height, lines = alongRows ? height : width;
    const std::size_t step = alongRows ? 1 : static_cast<std::size_t>(width);
    for (int line = 0; line < lines; ++line) {
        const std::size_t first = alongRows ? static_cast<std::size_t>(line) * width : line;
        for (int i = 0; i < length; ++i) {
            int sum = 0;
            for (int k = std::max(0, i - radius); k <= std::min(length - 1, i + radius); ++k)
                sum += alpha[first + k * step];
            out[first + i * step] = sum / (2 * radius + 1);
        }
    }
    return out;
}

engine::RgbaImage trimmed(const engine::RgbaImage& image) {
    const Bounds found = opaqueBounds(image);
    if (found.right < 0)
        return image;
    const int left = std::max(0, found.left - kTrimMargin), top = std::max(0, found.top - kTrimMargin);
    const int right = std::min(image.width - 1, found.right + kTrimMargin);
    const int bottom = std::min(image.height - 1, found.bottom + kTrimMargin);
    engine::RgbaImage out{right - left + 1, bottom - top + 1, {}};
    out.pixels.resize(static_cast<std::size_t>(out.width) * out.height * 4);
    for (int y = 0; y < out.height; ++y) {
        const auto from =
            image.pixels.begin() + ((static_cast<std::ptrdiff_t>(top + y) * image.width + left) * 4);
        std::copy(from, from + static_cast<std::ptrdiff_t>(out.width) * 4,
                  out.pixels.begin() + static_cast<std::ptrdiff_t>(y) * out.width * 4);
    }
    return out;
}

}  // namespace

engine::RgbaImage EasyPieces::drawPiece(const PieceArt& art) {
    // Room round the box, so a leaf or a spout that reaches past it is trimmed rather than cut.
    const int side = kPieceBox * 5 / 4;
    Canvas canvas(side, side);
    canvas.translate(side / 2.0, side / 2.0);
    canvas.scale(kPieceBox / 100.0, kPieceBox / 100.0);
    art.paint(canvas);
    return trimmed(canvas.toImage());
}

engine::RgbaImage EasyPieces::silhouetteOf(const engine::RgbaImage& piece) {
    std::vector<int> alpha(static_cast<std::size_t>(piece.width) * piece.height);
    for (std::size_t i = 0; i < alpha.size(); ++i)
        alpha[i] = piece.pixels[i * 4 + 3];
    for (int pass = 0; pass < kFeatherPasses; ++pass) {
        alpha = boxBlurred(alpha, piece.width, piece.height, true, kFeatherRadius);
        alpha = boxBlurred(alpha, piece.width, piece.height, false, kFeatherRadius);
    }
    engine::RgbaImage shadow = piece;
    for (std::size_t i = 0; i < alpha.size(); ++i) {
        std::copy(std::begin(kShadowRgb), std::end(kShadowRgb),
                  shadow.pixels.begin() + static_cast<std::ptrdiff_t>(i * 4));
        shadow.pixels[i * 4 + 3] = static_cast<uint8_t>(alpha[i]);
    }
    return shadow;
}

bool EasyPieces::generate(GenerationContext& context) {
    const std::vector<EasyThemes::Piece> pieces = EasyThemes::pieces();
    std::array<SpriteSheetPacker, kSheetCount> sheets{SpriteSheetPacker(2, kSheetMaxSide),
                                                      SpriteSheetPacker(2, kSheetMaxSide),
                                                      SpriteSheetPacker(2, kSheetMaxSide)};
    const std::size_t perSheet = (pieces.size() + kSheetCount - 1) / kSheetCount;
    bool ok = true;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        engine::RgbaImage image = drawPiece(*pieces[i].art);
        ok &= PngWriter::write(context.output, "EasyMode/" + pieces[i].name + "_sd.png", silhouetteOf(image));
        sheets[i / perSheet].add(pieces[i].name + ".png", std::move(image));
    }
    for (int s = 0; s < kSheetCount; ++s) {
        const std::string plist = "Loading/plistEasy/NoEnDoll" + std::to_string(s) + ".plist";
        ok &= sheets[s].write(context.output, plist, SheetTexture::Png, context.settings.textureKey);
    }
    return ok;
}

}  // namespace assetgen
