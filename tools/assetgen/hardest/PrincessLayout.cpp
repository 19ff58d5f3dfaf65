#include "hardest/PrincessLayout.h"

#include <algorithm>
#include <utility>

#include "engine/base/Log.h"
#include "hard/WaitingPlaces.h"
#include "hardest/CountryGarments.h"

namespace assetgen {
namespace {

// Room kept round the dressed princess, so a waiting piece never touches her.
constexpr float kMargin = 12.f;
// Screens whose height over width is below this show the layout smaller.
constexpr float kWideShape = 0.56f;
// Where the game sets the left copy of the widening strip, in the setting picture's own coordinates.
constexpr engine::Vec2 kLeftStripCentre{-100.f, 385.f};
// The waiting pieces stand in the scene's own coordinates, where every screen shows the band from 0 to
// 601 high; on the widest screen the widening strips cover the sides up to about 131 from each edge, and
// the corner buttons reach 170 down from the top.
constexpr WaitingPlaces::Band kBand{
    .lowestY = 9.f, .highestY = 591.f, .left = 120.f, .right = 1214.f, .cornerTop = 431.f};

engine::CsbNodeData node(const std::string& name) {
    engine::CsbNodeData data;
    data.name = name;
    return data;
}

engine::CsbNodeData sprite(const std::string& name, int tag, engine::CsbImage image, const engine::Vec2& at) {
    engine::CsbNodeData data = node(name);
    data.className = "Sprite";
    data.tag = tag;
    data.image = std::move(image);
    data.position = at;
    return data;
}

// A picture of her sheet; its frame has the name of the file that stands in when the sheet is missing.
engine::CsbImage sheetFrame(const Princess& princess, const std::string& picture) {
    return engine::CsbImage::frame(Princesses::pictureFile(princess, picture));
}

// The setting, drawn under everything; its child is the strip the game copies to widen it, hidden in
// place (where the game puts the copies) so it never covers a waiting piece.
engine::CsbNodeData background(const Princess& princess) {
    engine::CsbNodeData nen =
        sprite("nen", -1, engine::CsbImage::file(Princesses::pictureFile(princess, "nen")),
               engine::Vec2(PrincessLayout::kWidth / 2, PrincessLayout::kHeight / 2));
    engine::CsbNodeData strip =
        sprite("Sprite_1", -1, engine::CsbImage::file(Princesses::pictureFile(princess, "nen_side")),
               kLeftStripCentre);
    strip.rotation = 90.f;
    strip.visible = false;
    nen.children.push_back(strip);
    return nen;
}

// The box the princess covers on any of the screens, in the scene's coordinates.
engine::Rect keepOut(const PrincessArtwork& art) {
    const engine::Rect dressed = PrincessLayout::dressedBox(art);
    engine::Vec2 low(1e9f, 1e9f), high(-1e9f, -1e9f);
    for (const float h : PrincessLayout::kScreenHeights) {
        const engine::Vec2 corners[] = {
            PrincessLayout::onScreen(dressed.origin, h),
            PrincessLayout::onScreen(dressed.origin + engine::Vec2(dressed.size.width, dressed.size.height),
                                     h)};
        for (const engine::Vec2& corner : corners) {
            low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
            high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
        }
    }
    return {low.x - kMargin, low.y - kMargin, high.x - low.x + 2 * kMargin, high.y - low.y + 2 * kMargin};
}

std::optional<std::vector<engine::Vec2>> waitingPlaces(const PrincessArtwork& art) {
    std::vector<engine::Size> sizes;
    for (const Cutout& piece : art.pieces)
        sizes.emplace_back(float(piece.image.width), float(piece.image.height));
    return WaitingPlaces::arrange(sizes, keepOut(art), kBand);
}

}  // namespace

PrincessArtwork PrincessArtwork::draw(const Princess& princess) {
    PrincessArtwork art;
    Canvas body(DollFigure::kCanvasWidth, DollFigure::kCanvasHeight);
    DollFigure::drawBody(body, princess.look);
    art.body = DollArtwork::cutOut(body.toImage());
    for (const PrincessPiece& piece : princess.pieces) {
        Canvas canvas(DollFigure::kCanvasWidth, DollFigure::kCanvasHeight);
        CountryGarments::draw(canvas, piece, princess.look);
        art.pieces.push_back(DollArtwork::cutOut(canvas.toImage()));
    }
    return art;
}

engine::Vec2 PrincessLayout::onScreen(const engine::Vec2& layoutPoint, float height) {
    const float shape = height / kWidth;
    const float scale = shape < kWideShape ? 1.f - (kWideShape - shape) / kWideShape : 1.f;
    return {kWidth / 2 + (layoutPoint.x - kWidth / 2) * scale,
            height / 2 + (layoutPoint.y - kHeight / 2) * scale};
}

engine::Rect PrincessLayout::dressedBox(const PrincessArtwork& art) {
    return DollArtwork::coveredBox(art.body, art.pieces);
}

std::optional<engine::CsbNodeData> PrincessLayout::build(const Princess& princess,
                                                         const PrincessArtwork& art) {
    const std::optional<std::vector<engine::Vec2>> places = waitingPlaces(art);
    if (!places) {
        engine::log("assetgen: the pieces of %s do not fit beside her", princess.name);
        return std::nullopt;
    }
    engine::CsbNodeData root = node(princess.name);
    root.size = engine::Size(kWidth, kHeight);
    root.children.push_back(background(princess));
    root.children.push_back(sprite("body", -1, sheetFrame(princess, "body"),
                                   DollArtwork::toLayout(art.body.centreX, art.body.centreY)));
    engine::CsbNodeData dressed = node("Pieces"), waiting = node("PiecesMove"), hints = node("NodePar");
    int nextTag = 1;
    for (std::size_t i = 0; i < princess.pieces.size(); ++i) {
        const PrincessPiece& piece = princess.pieces[i];
        const int tag = piece.hinted ? nextTag++ : 0;
        const engine::CsbImage picture = sheetFrame(princess, piece.name);
        const engine::Vec2 home = DollArtwork::toLayout(art.pieces[i].centreX, art.pieces[i].centreY);
        dressed.children.push_back(sprite(piece.name, tag, picture, home));
        waiting.children.push_back(sprite(piece.name, tag, picture, (*places)[i]));
        if (!piece.hinted)
            continue;
        engine::CsbNodeData hint = node("par_" + std::string(piece.name));
        hint.className = "ParticleSystem";
        hint.particleFile = kHintParticle;
        hint.position = home;
        hints.children.push_back(hint);
    }
    root.children.push_back(dressed);
    root.children.push_back(waiting);
    engine::CsbNodeData veil = sprite("rem", -1, engine::CsbImage::file(PrincessLayout::kVeilFile),
                                      engine::Vec2(kWidth / 2, kHeight / 2));
    root.children.push_back(veil);
    engine::CsbNodeData light = sprite("spLight", -1, engine::CsbImage::file(PrincessLayout::kLightFile),
                                       engine::Vec2(kWidth / 2, kHeight / 2));
    light.opacity = 0;
    root.children.push_back(light);
    root.children.push_back(hints);
    return root;
}

}  // namespace assetgen
