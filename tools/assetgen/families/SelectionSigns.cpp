#include "families/SelectionSigns.h"

#include "Palette.h"
#include "SkeletonWriter.h"

namespace assetgen {

const std::vector<WingSignLook>& SelectionSigns::looks() {
    // Gentle to bold as the puzzles grow harder; the wings stay light so the plaque leads the eye.
    static const std::vector<WingSignLook> signs = {
        {"easy", 0, palette::kMint, palette::kSky},
        {"normal", 1, palette::kSky, palette::kLavender},
        {"hard", 2, palette::kPink, palette::kLemon},
        {"hardest", 3, palette::kLavender, palette::kPink},
    };
    return signs;
}

bool SelectionSigns::generate(GenerationContext& context) {
    bool ok = true;
    for (const WingSignLook& look : looks()) {
        const std::map<std::string, engine::RgbaImage> regions = WingSign::drawRegions(look);
        ok &= SkeletonWriter::write(context.output, "res/Spine/wing_" + look.name, regions,
                                    WingSign::buildSkeleton(regions));
    }
    return ok;
}

}  // namespace assetgen
