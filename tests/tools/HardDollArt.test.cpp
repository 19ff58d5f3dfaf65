// The hard-mode dolls as the generator draws them: whatever order a child puts the pieces on in, she
// sees the same doll, and every doll is her own.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>

#include "hard/DollArtwork.h"
#include "hard/HardDolls.h"

using assetgen::Cutout;
using assetgen::DollArtwork;
using assetgen::HardDoll;

namespace {

// The base z-order the game gives a piece of this name once it is placed.
int placedZ(const std::string& name) {
    if (name == "CanhTo" || name == "CanhVua" || name == "Canh")
        return -1;
    if (name == "VayTo" || name == "VayVua" || name == "NeedUnder")
        return 1;
    return name == "NearTop" ? 20 : 19;
}

bool solid(const Cutout& cut, int canvasX, int canvasY) {
    const int x = canvasX - static_cast<int>(cut.centreX - cut.image.width / 2.0);
    const int y = canvasY - static_cast<int>(cut.centreY - cut.image.height / 2.0);
    if (x < 0 || y < 0 || x >= cut.image.width || y >= cut.image.height)
        return false;
    return cut.image.pixels[(static_cast<std::size_t>(y) * cut.image.width + x) * 4 + 3] > 128;
}

// Pixels both pieces cover.
int sharedPixels(const Cutout& a, const Cutout& b) {
    int shared = 0;
    const int left = static_cast<int>(a.centreX - a.image.width / 2.0);
    const int top = static_cast<int>(a.centreY - a.image.height / 2.0);
    for (int y = top; y < top + a.image.height; ++y) {
        for (int x = left; x < left + a.image.width; ++x)
            shared += solid(a, x, y) && solid(b, x, y) ? 1 : 0;
    }
    return shared;
}

}  // namespace

TEST(HardDollArt, PiecesDrawnAtTheSameDepthNeverCoverEachOther) {
    // Pieces of equal depth are drawn in the order they were placed, so they must not overlap
    // (a few pixels of soft edge aside); a piece drawn above or below the others may.
    constexpr int kEdgePixels = 40;
    for (const HardDoll& doll : assetgen::HardDolls::all()) {
        const DollArtwork art = DollArtwork::draw(doll);
        for (std::size_t i = 0; i < doll.pieces.size(); ++i) {
            for (std::size_t j = i + 1; j < doll.pieces.size(); ++j) {
                if (placedZ(doll.pieces[i].name) != placedZ(doll.pieces[j].name))
                    continue;
                EXPECT_LE(sharedPixels(art.placed[i], art.placed[j]), kEdgePixels)
                    << doll.layout << ": " << doll.pieces[i].name << " (" << i + 1 << ") and "
                    << doll.pieces[j].name << " (" << j + 1 << ")";
            }
        }
    }
}

TEST(HardDollArt, EveryDollLooksLikeHerself) {
    std::set<std::tuple<int, int, int, int>> looks;
    for (const HardDoll& doll : assetgen::HardDolls::all()) {
        const auto& look = doll.look;
        const auto key = std::make_tuple(
            static_cast<int>(look.cut),
            static_cast<int>(look.hair.base.r * 255) * 65536 +
                static_cast<int>(look.hair.base.g * 255) * 256 + static_cast<int>(look.hair.base.b * 255),
            static_cast<int>(look.skin.base.r * 255), static_cast<int>(look.eyes));
        EXPECT_TRUE(looks.insert(key).second) << doll.layout << " has another doll's hair, skin and eyes";
    }
    EXPECT_EQ(looks.size(), assetgen::HardDolls::all().size());
}
