#pragma once

#include <map>
#include <string>

#include "Rgba.h"
#include "engine/formats/EncipheredImage.h"
#include "engine/formats/SkeletonData.h"

namespace assetgen {

// One of the selection screen's difficulty signs: a plaque with the difficulty in words and in stars,
// carried by two fairy wings that flap. Its skeleton: the plaque bobs, the wings (children of the plaque,
// the right one a mirror of the left) beat in one looping "animation"; a skin per language swaps the title.
struct WingSignLook {
    // "easy" → "res/Spine/wing_easy".
    std::string name;
    // 0 easy … 3 hardest: which title, and how many stars.
    int difficulty = 0;
    Tone plaque;
    Tone wing;
};

class WingSign {
public:
    // Every picture the skeleton names: "plaque", "wing", "stars" and "title_<code>" per language.
    [[nodiscard]] static std::map<std::string, engine::RgbaImage> drawRegions(const WingSignLook& look);
    // The skeleton over those pictures (their sizes give the attachments' sizes).
    [[nodiscard]] static engine::SkeletonData buildSkeleton(
        const std::map<std::string, engine::RgbaImage>& regions);
};

}  // namespace assetgen
