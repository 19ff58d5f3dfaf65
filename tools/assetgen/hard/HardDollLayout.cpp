/*
 * Builds the scene tree of one doll from her piece list and her measured artwork. Waiting sizes
 * come first, because the search for free places needs them together with the padded box of the
 * dressed doll. If that search finds no arrangement, the build stops before a node is made.
 * Otherwise the root gets the body, then the pieces, then one hidden marker per piece. The doll's
 * pieces and the artwork's lists are matched by index, so they must run in the same order.
 */
#include "hard/HardDollLayout.h"

#include <algorithm>
#include <map>

#include "engine/base/Log.h"
#include "hard/WaitingPlaces.h"

namespace assetgen {
namespace {

// Room kept round the dressed doll, so a waiting piece never touches her.
constexpr float kDollMargin = 12.f;

engine::CsbNodeData sprite(const std::string& name, int tag, engine::CsbImage image, const engine::Vec2& at) {
    engine::CsbNodeData node;
    node.className = "Sprite";
    node.name = name;
    node.tag = tag;
    node.image = std::move(image);
    node.position = at;
    return node;
}

}  // namespace

// The match is on the exact name, so "Canh" or "NeedUnder" is not in the table and waits at full
// size.
float HardDollLayout::waitingScale(const std::string& pieceName) {
    static const std::map<std::string, float> scales = {
        {"CanhTo", 0.6f}, {"VayTo", 0.6f}, {"CanhVua", 0.8f}, {"VayVua", 0.8f}};
    const auto found = scales.find(pieceName);
    return found == scales.end() ? 1.f : found->second;
}

engine::Rect HardDollLayout::dressedBox(const DollArtwork& art) {
    return DollArtwork::coveredBox(art.body, art.placed);
}

std::string HardDollLayout::bodyFile(const HardDoll& doll) {
    return std::string("HardMode/Res/Doll_hard_body/") + doll.background + ".png";
}

std::string HardDollLayout::layoutFile(const HardDoll& doll) {
    return std::string("HardMode/Vexlo/") + doll.layout + ".csb";
}

std::optional<engine::CsbNodeData> HardDollLayout::build(const HardDoll& doll, const DollArtwork& art) {
    std::vector<engine::Size> sizes;
    // Reads art.waiting at the piece's index, so it needs at least as many entries as the doll has
    // pieces.
    for (std::size_t i = 0; i < doll.pieces.size(); ++i) {
        const float scale = waitingScale(doll.pieces[i].name);
        sizes.emplace_back(static_cast<float>(art.waiting[i].width) * scale,
                           static_cast<float>(art.waiting[i].height) * scale);
    }
    engine::Rect keepOut = dressedBox(art);
    // The corner moves out by 12 and the size grows by 24, so a box 300 wide becomes 324.
    keepOut = {keepOut.getMinX() - kDollMargin, keepOut.getMinY() - kDollMargin,
               keepOut.size.width + 2 * kDollMargin, keepOut.size.height + 2 * kDollMargin};
    const std::optional<std::vector<engine::Vec2>> places = WaitingPlaces::arrange(sizes, keepOut);
    if (!places) {
        engine::log("assetgen: the pieces of %s do not fit beside her", doll.layout);
        return std::nullopt;
    }
    engine::CsbNodeData root;
    root.name = doll.layout;
    root.size = engine::Size(DollArtwork::kLayoutWidth, DollArtwork::kLayoutHeight);
    root.children.push_back(sprite("body", 0, engine::CsbImage::file(bodyFile(doll)),
                                   DollArtwork::toLayout(art.body.centreX, art.body.centreY)));
    for (std::size_t i = 0; i < doll.pieces.size(); ++i) {
        // Tag and frame number are the same value: piece 0 has tag 1 and shows "piece1.png".
        const int tag = static_cast<int>(i) + 1;
        root.children.push_back(sprite(doll.pieces[i].name, tag,
                                       engine::CsbImage::frame(HardDolls::frameName(doll.layout, tag)),
                                       DollArtwork::toLayout(art.placed[i].centreX, art.placed[i].centreY)));
    }
    for (std::size_t i = 0; i < doll.pieces.size(); ++i) {
        // The third piece gets marker "off3" with tag 13. Piece tags therefore have to stay below
        // 11, which allows ten pieces.
        engine::CsbNodeData marker =
            sprite("off" + std::to_string(i + 1), kFirstMarkerTag + static_cast<int>(i),
                   engine::CsbImage::frame("know.png"), (*places)[i]);
        marker.visible = false;
        root.children.push_back(marker);
    }
    return root;
}

}  // namespace assetgen
