/*
 * Paints a doll's body and pieces on separate full-size canvases, then crops each picture to its
 * drawn pixels. The crop keeps the centre it had on the canvas, which is what lets coveredBox()
 * place the pictures in the doll layout again through toLayout(). draw() runs the whole sequence
 * and also derives each piece's waiting picture from its placed one or from a fresh drawing.
 */
#include "hard/DollArtwork.h"

#include <algorithm>
#include <cstring>

#include "Canvas.h"
#include "hard/OutfitPainter.h"

namespace assetgen {
namespace {

constexpr int kMargin = 2;
constexpr int kAwayCanvas = 240;

}  // namespace

Cutout DollArtwork::cutOut(const engine::RgbaImage& image) {
    // The bounds start inside out, so the first pixel with any alpha sets all four; `right` still
    // at -1 afterwards means nothing was drawn.
    int left = image.width, top = image.height, right = -1, bottom = -1;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (image.pixels[(static_cast<std::size_t>(y) * image.width + x) * 4 + 3] == 0)
                continue;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
    }
    if (right < 0)
        return {engine::RgbaImage{1, 1, std::vector<uint8_t>(4, 0)}, image.width / 2.0, image.height / 2.0};
    // Clamping can shorten the margin at an image edge, but the centre is taken from the final cut
    // and stays true. Drawn columns 100 to 199 become 98 to 201: width 104, centre 98 + 52 = 150.
    left = std::max(0, left - kMargin), top = std::max(0, top - kMargin);
    right = std::min(image.width - 1, right + kMargin), bottom = std::min(image.height - 1, bottom + kMargin);
    const int width = right - left + 1, height = bottom - top + 1;
    engine::RgbaImage cut{width, height, std::vector<uint8_t>(static_cast<std::size_t>(width) * height * 4)};
    for (int y = 0; y < height; ++y) {
        std::memcpy(cut.pixels.data() + static_cast<std::size_t>(y) * width * 4,
                    image.pixels.data() + (static_cast<std::size_t>(top + y) * image.width + left) * 4,
                    static_cast<std::size_t>(width) * 4);
    }
    return {std::move(cut), left + width / 2.0, top + height / 2.0};
}

namespace {

Cutout drawPiece(const DollPiece& piece, const DollFigureLook& look) {
    Canvas canvas(DollFigure::kCanvasWidth, DollFigure::kCanvasHeight);
    OutfitPainter::draw(canvas, piece, look);
    return DollArtwork::cutOut(canvas.toImage());
}

engine::RgbaImage drawWaiting(const DollPiece& piece, const DollFigureLook& look, const Cutout& placed) {
    switch (piece.swap.away) {
        case AwayLook::Same:
            return placed.image;
        case AwayLook::WithoutHands: {
            // The swap is reset on a copy, so the piece goes through the ordinary drawing as one
            // whose waiting look is the same as its placed one.
            DollPiece bare = piece;
            bare.swap.away = AwayLook::Same;
            return drawPiece(bare, look).image;
        }
        default: {
            // The remaining looks have their own drawing on a smaller square canvas. Just the
            // image is kept, since a centre on that canvas means nothing in the doll's
            // coordinates.
            Canvas canvas(kAwayCanvas, kAwayCanvas);
            OutfitPainter::drawAway(canvas, piece);
            return DollArtwork::cutOut(canvas.toImage()).image;
        }
    }
}

}  // namespace

engine::Rect DollArtwork::coveredBox(const Cutout& body, const std::vector<Cutout>& pieces) {
    const auto boxOf = [](const Cutout& cut) {
        const engine::Vec2 centre = toLayout(cut.centreX, cut.centreY);
        return engine::Rect(centre.x - static_cast<float>(cut.image.width) / 2.f,
                            centre.y - static_cast<float>(cut.image.height) / 2.f, float(cut.image.width),
                            float(cut.image.height));
    };
    // Starts from the body and grows to the union with each piece, so without pieces the result is
    // the body's own box. The clear margins count as covered.
    engine::Rect box = boxOf(body);
    for (const Cutout& piece : pieces) {
        const engine::Rect other = boxOf(piece);
        const float left = std::min(box.getMinX(), other.getMinX());
        const float bottom = std::min(box.getMinY(), other.getMinY());
        box = {left, bottom, std::max(box.getMaxX(), other.getMaxX()) - left,
               std::max(box.getMaxY(), other.getMaxY()) - bottom};
    }
    return box;
}

engine::Vec2 DollArtwork::toLayout(double canvasX, double canvasY) {
    // Only y changes direction: the canvas top, y 0, lands at 652 and its bottom, y 600, at 52.
    // The doll's middle, x 280, lands at 667, half the layout width.
    return {static_cast<float>(kCanvasLeft + canvasX), static_cast<float>(kCanvasTop - canvasY)};
}

DollArtwork DollArtwork::draw(const HardDoll& doll) {
    DollArtwork art;
    Canvas body(DollFigure::kCanvasWidth, DollFigure::kCanvasHeight);
    DollFigure::drawBody(body, doll.look);
    art.body = cutOut(body.toImage());
    // One push to each list per piece keeps placed[i] and waiting[i] matched to doll.pieces[i].
    for (const DollPiece& piece : doll.pieces) {
        art.placed.push_back(drawPiece(piece, doll.look));
        art.waiting.push_back(drawWaiting(piece, doll.look, art.placed.back()));
    }
    return art;
}

}  // namespace assetgen
