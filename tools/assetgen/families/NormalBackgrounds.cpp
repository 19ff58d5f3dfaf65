/*
 * Draws every normal-mode scene with all its layers into a numbered picture; numbers are list
 * positions counted from 1, so reordering the scenes changes which file holds which.
 */
#include "families/NormalBackgrounds.h"

#include "PngWriter.h"
#include "normal/NormalScenes.h"

namespace assetgen {

bool NormalBackgrounds::generate(GenerationContext& context) {
    bool ok = true;
    const std::vector<NormalScene>& scenes = NormalScenes::all();
    for (std::size_t i = 0; i < scenes.size(); ++i) {
        ok &= PngWriter::write(context.output, "Background/Normal/BG_N" + std::to_string(i + 1) + ".png",
                               NormalScenes::draw(scenes[i], NormalScenes::Layers::Everything));
    }
    return ok;
}

}  // namespace assetgen
